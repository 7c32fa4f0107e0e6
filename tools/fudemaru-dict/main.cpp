#include "tools/fudemaru-dict/dict_tool.h"

#include <cerrno>
#include <ostream>
#include <streambuf>

#include <unistd.h>

namespace {

// A stream buffer that writes to a file descriptor. The tool writes its standard output
// and error through these rather than the standard streams of <iostream>, whose set-up
// alone costs a short run more than all its work.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    ~DescriptorBuffer() override { sync(); }
    DescriptorBuffer(const DescriptorBuffer &) = delete;
    DescriptorBuffer &operator=(const DescriptorBuffer &) = delete;

protected:
    int_type overflow(int_type c) override
    {
        if (sync() != 0)
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    // Writes what is buffered; -1 when the descriptor takes it not (a full disk).
    int sync() override
    {
        const bool all = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(buffer_, buffer_ + sizeof buffer_);
        return all ? 0 : -1;
    }

    // A piece larger than the buffer (an import's entries) goes out in one write.
    std::streamsize xsputn(const char *text, std::streamsize size) override
    {
        if (static_cast<std::size_t>(size) < sizeof buffer_)
            return std::streambuf::xsputn(text, size);
        if (sync() != 0 || !writeAll(text, static_cast<std::size_t>(size)))
            return 0;
        return size;
    }

private:
    bool writeAll(const char *next, std::size_t size)
    {
        const char *const end = next + size;
        while (next < end) {
            const ssize_t wrote = ::write(fd_, next, static_cast<std::size_t>(end - next));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                return false;
            next += wrote;
        }
        return true;
    }

    int fd_;
    char buffer_[8192];
};

} // namespace

int main(int argc, char **argv)
{
    DescriptorBuffer outBuffer(STDOUT_FILENO), errBuffer(STDERR_FILENO);
    std::ostream out(&outBuffer), err(&errBuffer);
    return fudemaru::runDictTool({argv, static_cast<std::size_t>(argc)}, out, err);
}
