#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fudemaru::soundgen {

// A RIFF WAVE file of 16-bit PCM mono samples: a 44-byte header and the samples,
// little-endian.
std::string wavBytes(const std::vector<std::int16_t> &samples, int sampleRate);

} // namespace fudemaru::soundgen
