#pragma once

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace fudemaru {

// What an import writes, kept in an unnamed temporary file as it is made and handed on
// only once it is known to be whole: memory stays small for a table of any size, and
// nothing reaches the output of an import that fails later.
class Spool {
public:
    // Throws std::runtime_error saying why no temporary file can be made.
    Spool();

    void write(std::string_view bytes);
    // Copies everything written to `out`; false, with why in `error`, when the temporary
    // file could not keep it (a full disk: nothing is copied then) or be read back.
    bool copyTo(std::ostream &out, std::string &error);

private:
    void flush();

    struct Close {
        void operator()(std::FILE *file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Close> file_;
    std::string buffer_; // what waits for the file
    int failure_ = 0;    // errno of the first write that failed
};

} // namespace fudemaru
