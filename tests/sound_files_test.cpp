// The shipped sounds as a WAV player sees them: the header read chunk by chunk, the
// samples checked for a sound that is heard, not clipped, and free of clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Starts at the highest byte and shifts downwards: 44 AC 00 00 gives 0xAC44, or 44100. The cast to
// unsigned char keeps bytes from 0x80 up from being sign-extended over the rest. Reading past the
// end throws through at(), which fails the test.
std::uint32_t littleEndian(const std::string &bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

// The size is what the file claims; findChunk does not compare it with the bytes present, so the
// caller has to.
struct Chunk {
    std::size_t offset; // of the chunk's contents
    std::uint32_t size;
};

// The first chunk with this id after the RIFF/WAVE header; chunks are padded to even sizes.
std::optional<Chunk> findChunk(const std::string &bytes, const std::string &id)
{
    // The first 12 bytes are RIFF, its size and WAVE. From there a 16-byte fmt chunk at 12 leads
    // to 12 + 8 + 16 = 36, while a chunk of 5 bytes would advance by 14, pad byte included.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = littleEndian(bytes, at + 4, 4);
        if (bytes.compare(at, 4, id) == 0)
            return Chunk{at + 8, size};
        at += 8 + size + (size % 2);
    }
    return std::nullopt;
}

std::string readFile(const std::string &path)
{
    // A missing file gives an empty string, which the length check at the start of the test then
    // reports with the path.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SoundFile {
    const char *name;
    std::string path;
};

// GoogleTest finds this by argument-dependent lookup and shows the path instead of a dump of the
// struct's bytes.
void PrintTo(const SoundFile &file, std::ostream *out) { *out << file.path; }

class ShippedSound : public testing::TestWithParam<SoundFile> {};

TEST_P(ShippedSound, IsAShortAudible16BitPcmMonoWaveWithoutClicks)
{
    const std::string bytes = readFile(GetParam().path);
    ASSERT_GE(bytes.size(), 44u) << GetParam().path;
    ASSERT_EQ(bytes.substr(0, 4), "RIFF");
    ASSERT_EQ(bytes.substr(8, 4), "WAVE");
    // The RIFF size leaves out its own field and the four letters before it.
    EXPECT_EQ(littleEndian(bytes, 4, 4), bytes.size() - 8) << "RIFF size";

    const auto fmt = findChunk(bytes, "fmt ");
    ASSERT_TRUE(fmt);
    ASSERT_GE(fmt->size, 16u);
    EXPECT_EQ(littleEndian(bytes, fmt->offset, 2), 1u) << "format: PCM";
    EXPECT_EQ(littleEndian(bytes, fmt->offset + 2, 2), 1u) << "channels";
    EXPECT_EQ(littleEndian(bytes, fmt->offset + 4, 4), 44100u) << "sample rate";
    EXPECT_EQ(littleEndian(bytes, fmt->offset + 8, 4), 44100u * 2) << "byte rate";
    EXPECT_EQ(littleEndian(bytes, fmt->offset + 12, 2), 2u) << "block align";
    EXPECT_EQ(littleEndian(bytes, fmt->offset + 14, 2), 16u) << "bits per sample";

    const auto data = findChunk(bytes, "data");
    ASSERT_TRUE(data);
    // These two stop the test, because the loop below reads two bytes at a time and relies on the
    // data lying inside the file and holding whole samples.
    ASSERT_LE(data->offset + data->size, bytes.size()) << "data runs past the end of the file";
    ASSERT_EQ(data->size % 2, 0u);

    std::vector<int> samples;
    // Going through int16_t restores the sign: FF FF is -1, not 65535. The samples are kept as
    // int, so that the absolute value of -32768 can be represented.
    for (std::size_t at = data->offset; at < data->offset + data->size; at += 2)
        samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, at, 2)));
    const double seconds = static_cast<double>(samples.size()) / 44100.0;
    // The limits correspond to more than 8820 and fewer than 44100 samples.
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 1.0);

    int peak = 0;
    for (int s : samples)
        peak = std::max(peak, std::abs(s));
    // The peak must lie between 8192 and 32766. A sample at either end of the 16-bit range counts
    // as clipped, since -32768 gives a peak of 32768.
    EXPECT_GT(peak, 32767 / 4) << "too quiet to hear beside other sounds";
    EXPECT_LT(peak, 32767) << "clipped";

    // A sound that starts or stops away from silence clicks.
    constexpr int nearSilence = 32767 / 100;
    // Near silence means below 327, about one percent of full scale.
    EXPECT_LT(std::abs(samples.front()), nearSilence);
    EXPECT_LT(std::abs(samples.back()), nearSilence);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, ShippedSound,
    testing::Values(SoundFile{"correct_answer_chime", FUDEMARU_SOUND_DIR "/hit.wav"},
                    SoundFile{"wrong_answer_tone", FUDEMARU_SOUND_DIR "/miss.wav"}),
    [](const testing::TestParamInfo<SoundFile> &info) { return std::string(info.param.name); });

} // namespace
