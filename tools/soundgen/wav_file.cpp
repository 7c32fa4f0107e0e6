/*
 * Builds the whole WAVE file in memory as a byte string, header fields first and samples after,
 * with each number passing through putLittleEndian so the result does not depend on the machine's
 * byte order.
 */
#include "tools/soundgen/wav_file.h"

namespace fudemaru::soundgen {

namespace {

// Lowest byte first: 0x1234 in 2 bytes gives 34 12.
void putLittleEndian(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

} // namespace

std::string wavBytes(const std::vector<std::int16_t> &samples, int sampleRate)
{
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample);

    std::string out;
    out.reserve(44 + dataSize);
    out += "RIFF";
    // The RIFF size leaves out its own 8 bytes: 44 + dataSize - 8.
    putLittleEndian(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);                                  // size of the fmt chunk
    putLittleEndian(out, 1, 2);                                   // PCM
    putLittleEndian(out, channels, 2);
    putLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second, 88200 for 44100 Hz.
    putLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * channels * bytesPerSample, 4);
    putLittleEndian(out, channels * bytesPerSample, 2);           // block align
    putLittleEndian(out, 8 * bytesPerSample, 2);                  // bits per sample
    out += "data";
    putLittleEndian(out, dataSize, 4);
    // The cast keeps the two's complement bits: -2 becomes 0xFFFE, stored FE FF.
    for (std::int16_t s : samples)
        putLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

} // namespace fudemaru::soundgen
