#include "platform/text_file.h"

#include "platform/cp932.h"
#include "platform/learner_file.h"
#include "platform/library_error.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

namespace fudemaru {

namespace {

// Line ends and the NUL that ends a text are found 64 bytes at a time, 16 bytes per
// comparison: a vector type of GCC and Clang, which they compile to the machine's vector
// instructions or, where it has none, to plain code.
using Block = signed char __attribute__((vector_size(16)));
constexpr std::size_t blockSize = 64;

// One bit per byte of a comparison's result, byte 0 in bit 0.
std::uint64_t bitsOf(Block matches)
{
#if defined(__SSE2__)
    return static_cast<std::uint32_t>(_mm_movemask_epi8(std::bit_cast<__m128i>(matches)));
#else
    // The high bit of each byte, gathered into the top byte by one multiplication.
    const auto highBits = [](std::uint64_t x) {
        if constexpr (std::endian::native == std::endian::big)
            x = __builtin_bswap64(x);
        return ((x & 0x8080808080808080u) * 0x0002040810204081u) >> 56;
    };
    std::uint64_t halves[2];
    std::memcpy(halves, &matches, sizeof halves);
    return highBits(halves[0]) | highBits(halves[1]) << 8;
#endif
}

// Where the CRs, LFs and NULs stand in up to 64 bytes: bit i for byte i.
struct BlockBits {
    std::uint64_t cr = 0;
    std::uint64_t lf = 0;
    std::uint64_t nul = 0;
};

BlockBits blockBits(const char *p, std::size_t available)
{
    char padded[blockSize];
    if (available < blockSize) {
        std::memset(padded, 'x', sizeof padded);
        p = static_cast<const char *>(std::memcpy(padded, p, available));
    }
    BlockBits bits;
    for (std::size_t offset = 0; offset < blockSize; offset += sizeof(Block)) {
        Block bytes;
        std::memcpy(&bytes, p + offset, sizeof bytes);
        bits.cr |= bitsOf(bytes == Block{} + '\r') << offset;
        bits.lf |= bitsOf(bytes == Block{} + '\n') << offset;
        bits.nul |= bitsOf(bytes == Block{}) << offset;
    }
    return bits;
}

// Lines only counted are taken a run at a time: the line ends of this many bytes are
// counted together, with no bit masks, when all of them are to be skipped.
constexpr std::size_t runSize = 2048;

// The line ends in a run of runSize bytes whose preceding byte can be read too: every CR
// and every LF, less the LFs that end a CR LF. Nothing when the run holds a NUL. Counted
// 32 bytes at a time, in one instruction each where the machine has 32-byte vectors (the
// loader picks the version once).
using Wide = signed char __attribute__((vector_size(32)));

__attribute__((target_clones("avx2", "default"))) std::optional<std::uint64_t> lineEndsInRun(const char *p)
{
    // One lane counts at most runSize / 32 = 64 matches: a signed char holds them.
    Wide crs{}, lfs{}, pairs{}, nuls{};
    for (std::size_t offset = 0; offset < runSize; offset += sizeof(Wide)) {
        Wide bytes, before;
        std::memcpy(&bytes, p + offset, sizeof bytes);
        std::memcpy(&before, p + offset - 1, sizeof before);
        const Wide lf = bytes == Wide{} + '\n';
        crs -= bytes == Wide{} + '\r';
        lfs -= lf;
        pairs -= lf & (before == Wide{} + '\r');
        nuls |= bytes == Wide{};
    }
    // The lanes summed as four words of eight: each lane holds at most runSize / 32 = 64,
    // so the sums of neighbouring lanes fit in 16 bits, and so do those of each word.
    const Wide total = crs + lfs - pairs;
    std::uint64_t words[4], nulWords[4];
    std::memcpy(words, &total, sizeof words);
    std::memcpy(nulWords, &nuls, sizeof nulWords);
    if ((nulWords[0] | nulWords[1] | nulWords[2] | nulWords[3]) != 0)
        return std::nullopt;
    std::uint64_t ends = 0;
    for (std::uint64_t word : words) {
        constexpr std::uint64_t evenBytes = 0x00FF00FF00FF00FFu;
        word = (word & evenBytes) + (word >> 8 & evenBytes);
        ends += (word * 0x0001000100010001u) >> 48;
    }
    return ends;
}

} // namespace

std::filesystem::path nativePath(std::string_view cp932Path)
{
    return std::filesystem::path(cp932::toUtf8(cp932Path));
}

bool LineSplitter::takeLine(std::string_view rest)
{
    ++lines_;
    inLine_ = false;
    if (skip_ > 0) {
        --skip_;
        return true;
    }
    std::string_view line = rest;
    if (!pieces_.empty()) {
        // Joined into a string of the line's own size, each piece let go once copied.
        std::size_t size = rest.size();
        for (const std::string &piece : pieces_)
            size += piece.size();
        joined_.clear();
        joined_.reserve(size);
        for (std::string &piece : pieces_)
            joined_.append(std::exchange(piece, {}));
        pieces_.clear();
        joined_.append(rest);
        line = joined_;
    }
    if (visit_(line)) {
        joined_ = {};
        return true;
    }
    if (line.data() != joined_.data())
        joined_.assign(line);
    stopped_ = true;
    return false;
}

bool LineSplitter::feed(std::string_view piece)
{
    if (done_)
        return false;
    const char *const data = piece.data();
    const std::size_t size = piece.size();
    std::size_t start = 0; // where the current line begins in this piece
    for (std::size_t block = 0; block < size; block += blockSize) {
        // Runs of lines only counted (the byte before a run is this piece's too).
        std::size_t lastRunWithEnd = size;
        while (block > 0 && skip_ > 0 && size - block >= runSize) {
            const std::optional<std::uint64_t> ends = lineEndsInRun(data + block);
            if (!ends || *ends > skip_)
                break;
            if (*ends > 0) {
                skip_ -= *ends;
                lines_ += static_cast<std::int64_t>(*ends);
                inLine_ = false;
                lastRunWithEnd = block;
            }
            afterCr_ = data[block + runSize - 1] == '\r';
            block += runSize;
        }
        if (lastRunWithEnd != size) {
            // The next line starts after the last line end of the runs, found once they
            // end; an LF right after them that completes a CR LF is passed over in the
            // next block.
            std::size_t end = lastRunWithEnd + runSize;
            while (data[end - 1] != '\r' && data[end - 1] != '\n')
                --end;
            start = end;
        }
        if (block >= size)
            break;
        const std::size_t available = std::min(blockSize, size - block);
        const BlockBits bits = blockBits(data + block, available);
        // Every CR and LF ends a line, except the LF of a CR LF, which belongs to the CR.
        const std::uint64_t crLf = bits.lf & (bits.cr << 1 | (afterCr_ ? 1u : 0u));
        afterCr_ = (bits.cr >> (available - 1) & 1) != 0;
        if (crLf & 1)
            start = block + 1;
        std::uint64_t ends = (bits.cr | bits.lf) & ~crLf;
        if (bits.nul != 0)
            ends &= (std::uint64_t{1} << std::countr_zero(bits.nul)) - 1;

        const auto endCount = static_cast<std::uint64_t>(std::popcount(ends));
        if (endCount != 0 && endCount <= skip_ && bits.nul == 0) {
            // Lines only to be counted: the whole block at once.
            skip_ -= endCount;
            lines_ += static_cast<std::int64_t>(endCount);
            inLine_ = false;
            const std::size_t last = blockSize - 1 - static_cast<std::size_t>(std::countl_zero(ends));
            start = block + last + 1 + (crLf >> 1 >> last & 1);
            continue;
        }
        for (; ends != 0; ends &= ends - 1) {
            const std::size_t at = static_cast<std::size_t>(std::countr_zero(ends));
            if (!takeLine(piece.substr(start, block + at - start))) {
                done_ = true;
                return false;
            }
            start = block + at + 1 + (crLf >> 1 >> at & 1);
        }
        if (bits.nul != 0) {
            // The text ends at the NUL; what stands before it is its last line.
            const std::size_t end = block + static_cast<std::size_t>(std::countr_zero(bits.nul));
            if (end > start)
                takeLine(piece.substr(start, end - start));
            else
                finish();
            done_ = true;
            endedAtNul_ = true;
            return false;
        }
    }
    if (start < size) {
        inLine_ = true;
        // A line only counted is not kept: a list of one huge line costs nothing to count.
        if (skip_ == 0)
            pieces_.emplace_back(data + start, size - start);
    }
    return true;
}

void LineSplitter::finish()
{
    if (!done_ && inLine_)
        takeLine({});
    pieces_.clear();
    done_ = true;
}

std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    LineSplitter splitter([&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    splitter.feed(bytes);
    splitter.finish();
    return lines;
}

bool readLines(std::string_view cp932Path, LineSplitter &splitter)
{
    const FileDescriptor file = openLearnerFile(cp932Path, OpenFor::Reading);
    if (!file)
        return false;
    // One buffer, used again for every piece: the file is never held whole.
    char buffer[65536];
    std::int64_t got;
    while ((got = readSome(file, buffer, sizeof buffer)) > 0)
        if (!splitter.feed({buffer, static_cast<std::size_t>(got)}))
            return true;
    if (got < 0)
        return false;
    splitter.finish();
    return true;
}

bool readWholeFile(const FileDescriptor &file, std::string &bytes, std::uint64_t limit)
{
    bytes.clear();
    if (!file)
        return false;
    // One read into a buffer of the file's size. A file that has grown since, or whose
    // size the file system does not report (standard input), is read on to its end or
    // to one byte past the limit.
    const std::int64_t size = fileSize(file);
    const std::uint64_t wanted = limit == UINT64_MAX ? limit : limit + 1;
    bytes.resize(size > 0 ? static_cast<std::size_t>(std::min(static_cast<std::uint64_t>(size), wanted)) : 0);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::int64_t got = readSome(file, bytes.data() + filled, bytes.size() - filled);
        if (got <= 0) {
            bytes.resize(filled);
            return got == 0;
        }
        filled += static_cast<std::size_t>(got);
    }
    char more[65536];
    std::int64_t got = 1;
    while (bytes.size() <= limit && (got = readSome(file, more, sizeof more)) > 0)
        bytes.append(more, static_cast<std::size_t>(got));
    return got >= 0;
}

bool readWholeFile(std::string_view cp932Path, std::string &bytes, std::uint64_t limit)
{
    bytes.clear();
    const FileDescriptor file = openLearnerFile(cp932Path, OpenFor::Reading);
    if (const std::int64_t size = fileSize(file); size > 0 && static_cast<std::uint64_t>(size) > limit)
        return false;
    if (readWholeFile(file, bytes, limit) && bytes.size() <= limit)
        return true;
    bytes.clear();
    return false;
}

std::vector<std::string> loadLines(std::string_view cp932Path)
{
    std::vector<std::string> lines;
    LineSplitter splitter([&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    if (!readLines(cp932Path, splitter))
        throw FileOpenError(cp932Path);
    return lines;
}

bool appendLine(std::string_view cp932Path, std::string_view line)
{
    const std::filesystem::path path = nativePath(cp932Path);
    struct stat before;
    const bool existed = ::stat(path.c_str(), &before) == 0;
    // Locked, so that what a failed write added is told apart from the lines of other runs
    // of the program, and no line lands inside a line another program is writing.
    const FileDescriptor file = openLockedLearnerFile(path, OpenFor::Appending);
    if (!file)
        return false;
    const std::int64_t oldSize = fileSize(file);
    if (oldSize < 0)
        return false;
    // A last line left without its line end (edited by hand, or cut short by a kill) is
    // ended first, so that the new line stands on a line of its own.
    char last = '\n';
    if (oldSize > 0 && ::pread(file.get(), &last, 1, oldSize - 1) != 1)
        return false;
    std::string whole;
    whole.reserve(line.size() + 4);
    if (last != '\n' && last != '\r')
        whole += "\r\n";
    whole.append(line);
    whole += "\r\n";
    // One write: the line lands whole or, when the disk is full, not at all, since what
    // part of it did land is cut off again: only that part, where it landed, and only
    // while nothing stands after it.
    ssize_t written;
    do
        written = ::write(file.get(), whole.data(), whole.size());
    while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(whole.size()))
        return true;
    if (written > 0) {
        const off_t end = ::lseek(file.get(), 0, SEEK_CUR);
        struct stat now;
        if (end < written || ::fstat(file.get(), &now) != 0 || now.st_size != end
            || ::ftruncate(file.get(), end - written) != 0)
            return false;
    }
    struct stat after;
    if (!existed && ::lstat(path.c_str(), &after) == 0 && S_ISREG(after.st_mode) && after.st_size == 0)
        ::unlink(path.c_str());
    return false;
}

} // namespace fudemaru
