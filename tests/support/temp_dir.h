#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace fudemaru::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &path() const { return path_; }
    // The folder as a program path: with a trailing '/'.
    std::string dir() const { return path_.string() + "/"; }

    std::filesystem::path write(const std::string &name, std::string_view bytes) const;
    std::string read(const std::string &name) const;

private:
    std::filesystem::path path_;
};

} // namespace fudemaru::test
