#include "tools/fudemaru-dict/spool.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <unistd.h>

namespace fudemaru {

namespace {

// What is kept before it goes to the file in one write.
constexpr std::size_t bufferSize = 1 << 16;

} // namespace

Spool::Spool() : file_(std::tmpfile())
{
    if (!file_)
        throw std::runtime_error(std::string("cannot make a temporary file: ") + std::strerror(errno));
    buffer_.reserve(bufferSize);
}

void Spool::write(std::string_view bytes)
{
    buffer_.append(bytes);
    if (buffer_.size() >= bufferSize)
        flush();
}

void Spool::flush()
{
    const char *next = buffer_.data();
    const char *const end = next + buffer_.size();
    while (failure_ == 0 && next < end) {
        const ssize_t wrote = ::write(fileno(file_.get()), next, static_cast<std::size_t>(end - next));
        if (wrote > 0)
            next += wrote;
        else if (wrote == 0 || errno != EINTR)
            failure_ = wrote == 0 ? EIO : errno;
    }
    buffer_.clear();
}

bool Spool::copyTo(std::ostream &out, std::string &error)
{
    flush();
    const int fd = fileno(file_.get());
    if (failure_ == 0 && ::lseek(fd, 0, SEEK_SET) != 0)
        failure_ = errno;
    if (failure_ != 0) {
        error = std::string("cannot keep the entries in a temporary file: ") + std::strerror(failure_);
        return false;
    }
    buffer_.resize(bufferSize);
    ssize_t got;
    while ((got = ::read(fd, buffer_.data(), buffer_.size())) != 0) {
        if (got > 0)
            out.write(buffer_.data(), got);
        else if (errno != EINTR)
            break;
    }
    buffer_.clear();
    if (got != 0) {
        error = "cannot read back the entries from their temporary file";
        return false;
    }
    return true;
}

} // namespace fudemaru
