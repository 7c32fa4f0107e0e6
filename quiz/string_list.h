#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fudemaru {

// An ordered list of byte strings, one per line: the drill's hidden lists.
class StringList {
public:
    void append(std::string line) { lines_.push_back(std::move(line)); }

    // Line i from 0; an index outside the list yields the empty string, not an error.
    std::string line(std::int64_t index) const;

    std::int32_t count() const { return static_cast<std::int32_t>(lines_.size()); }
    void clear() { lines_.clear(); }
    const std::vector<std::string> &lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

} // namespace fudemaru
