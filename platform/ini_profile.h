#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fudemaru {

// Settings in a Windows-style INI text: "[SECTION]" lines, then "key=value" lines.
// Section and key names match without regard to ASCII letter case; values are read with
// their surrounding blanks removed and cut to their first 2047 bytes.

// The value of key in section within the INI text, or nothing when either is missing.
std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view key);

// The INI text with key set to value: replaced where it stands, else added at the end of
// its section, else added in a new section at the end. Every other line stays as it is.
std::string iniWithValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);

// An INI file on disk, opened afresh by every read and write. A file larger than
// sizeLimit is taken to be damaged: it reads as missing and is never written.
class IniProfile {
public:
    static constexpr std::uint64_t sizeLimit = std::uint64_t{16} << 20;

    explicit IniProfile(std::string cp932Path) : path_(std::move(cp932Path)) {}

    const std::string &path() const { return path_; }

    // The file is larger than sizeLimit.
    bool tooLarge() const;

    // Removes the temporary files a save cut short (by a kill, say) left beside the file.
    // One that a save of any running program is writing is left alone.
    void removeLeftovers() const;

    // The value, or the default with its trailing blanks removed when the file, the section
    // or the key is missing. Never creates the file.
    std::string readString(std::string_view section, std::string_view key, std::string_view defaultValue) const;

    // readString converted by toInteger; raises IntegerConversionError for a non-integer.
    std::int32_t readInteger(std::string_view section, std::string_view key, std::string_view defaultValue) const;

    // Sets the key, creating the file when needed. The file is replaced whole by a new one
    // written beside it, so a failed write never leaves it cut short; the new one keeps
    // the old one's mode and, where this user may give it, its owner. When nothing can be
    // made beside it (a read-only folder) or put in its place (a file mounted there), an
    // existing file is written over where it stands, so that it reads as the old settings
    // or the new ones wherever the save stops. The file is locked from the read to the
    // write, so that two programs saving at once keep each other's keys. A symbolic link
    // stays and the file it leads to is replaced (created, when it is missing). Raises
    // FileWriteError when the file itself may not be written by this user, is no regular
    // file, cannot be replaced or stays locked by another program, its message saying
    // whether the file was left as it was; FileTooLargeError when it is larger than
    // sizeLimit, the file then left untouched.
    void writeString(std::string_view section, std::string_view key, std::string_view value) const;

private:
    std::string path_;
};

} // namespace fudemaru
