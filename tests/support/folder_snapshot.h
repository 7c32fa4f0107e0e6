#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fudemaru::test {

// What a folder holds, file by file, to tell afterwards what changed. Symbolic links are
// recorded by their target and never followed (they may lead to /dev/full); FIFOs and
// devices by their kind alone, never opened (a FIFO would wait for a writer). Files are
// kept as size and checksum, so that folders with files of hundreds of megabytes can be
// compared without holding them. The learner's history (history.sqlite and SQLite's files
// beside it), which every drill writes, is left out: its own tests tell what it keeps.
class FolderSnapshot {
public:
    explicit FolderSnapshot(const std::filesystem::path &folder) : folder_(folder)
    {
        namespace fs = std::filesystem;
        for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
            const fs::path relative = fs::relative(it->path(), folder);
            if (relative.generic_string().starts_with("history.sqlite"))
                continue;
            const fs::file_status status = it->symlink_status();
            Entry entry;
            if (fs::is_symlink(status))
                entry.link = fs::read_symlink(it->path()).string();
            else if (fs::is_directory(status))
                entry.folder = true;
            else if (!fs::is_regular_file(status))
                entry.special = true;
            else
                entry.size = checksum(it->path(), UINTMAX_MAX, entry.sum);
            entries_[relative.generic_string()] = entry;
        }
    }

    // Every file is as it was, except `grown`, whose new content starts with its old
    // content (none when it did not exist) followed by exactly `added`.
    void expectUnchangedExcept(const std::map<std::string, std::string> &grown = {}) const
    {
        const FolderSnapshot now(folder_);
        for (const auto &[name, before] : entries_) {
            const auto after = now.entries_.find(name);
            if (after == now.entries_.end()) {
                ADD_FAILURE() << name << " is gone";
                continue;
            }
            if (grown.count(name) != 0)
                continue;
            EXPECT_TRUE(after->second == before) << name << " has changed";
        }
        for (const auto &[name, after] : now.entries_)
            if (entries_.count(name) == 0 && grown.count(name) == 0)
                ADD_FAILURE() << name << " has appeared";
        for (const auto &[name, added] : grown) {
            const auto before = entries_.find(name);
            const std::uintmax_t oldSize = before == entries_.end() ? 0 : before->second.size;
            const std::filesystem::path path = folder_ / name;
            std::uint64_t prefixSum = 0;
            checksum(path, oldSize, prefixSum);
            EXPECT_EQ(prefixSum, before == entries_.end() ? emptySum : before->second.sum)
                << name << " does not start with its old content";
            std::ifstream file(path, std::ios::binary);
            file.seekg(static_cast<std::streamoff>(oldSize));
            const std::string tail{std::istreambuf_iterator<char>(file), {}};
            EXPECT_EQ(tail, added) << name << " did not grow by exactly the intended line";
        }
    }

private:
    struct Entry {
        bool folder = false;
        bool special = false;
        std::string link;
        std::uintmax_t size = 0;
        std::uint64_t sum = emptySum;
        bool operator==(const Entry &) const = default;
    };

    static constexpr std::uint64_t emptySum = 14695981039346656037u;

    // FNV-1a over the first `limit` bytes; returns how many bytes were summed.
    static std::uintmax_t checksum(const std::filesystem::path &path, std::uintmax_t limit, std::uint64_t &sum)
    {
        sum = emptySum;
        std::ifstream file(path, std::ios::binary);
        char buffer[65536];
        std::uintmax_t total = 0;
        while (total < limit && file) {
            file.read(buffer, static_cast<std::streamsize>(std::min<std::uintmax_t>(sizeof buffer, limit - total)));
            const auto got = static_cast<std::size_t>(file.gcount());
            if (got == 0)
                break;
            for (std::size_t i = 0; i < got; ++i)
                sum = (sum ^ static_cast<unsigned char>(buffer[i])) * 1099511628211u;
            total += got;
        }
        return total;
    }

    std::filesystem::path folder_;
    std::map<std::string, Entry> entries_;
};

} // namespace fudemaru::test
