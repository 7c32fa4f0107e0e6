// Writes the program's own sounds: `fudemaru-soundgen chime|buzzer OUTPUT.wav`.
#include "tools/soundgen/tone.h"
#include "tools/soundgen/wav_file.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using fudemaru::soundgen::Note;
using fudemaru::soundgen::Partial;

constexpr int sampleRate = 44100;
constexpr double peakLevel = 0.7; // about -3 dB of full scale

// A struck bell: the overtones ring shorter than the fundamental.
const std::vector<Partial> bell{{1.0, 1.0, 1.0}, {2.0, 0.3, 2.0}, {3.0, 0.1, 3.0}};
// A soft reed-like tone: mostly odd harmonics, as in a clarinet.
const std::vector<Partial> reed{{1.0, 1.0, 1.0}, {2.0, 0.08, 1.0}, {3.0, 0.3, 1.0}, {5.0, 0.1, 1.0}};

// Correct answer: two bell notes falling a major third, E6 then C6 (a door chime).
std::vector<Note> chime()
{
    return {
        {1318.51, 0.00, 0.30, 0.004, 0.08, 0.15, bell},
        {1046.50, 0.16, 0.62, 0.004, 0.12, 0.28, bell},
    };
}

// Wrong answer: two low reed notes falling a fourth, D4 then A3, short and soft.
std::vector<Note> buzzer()
{
    return {
        {293.66, 0.00, 0.17, 0.010, 0.04, 0.0, reed},
        {220.00, 0.17, 0.38, 0.010, 0.15, 0.6, reed},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string kind = argc == 3 ? argv[1] : "";
    if (kind != "chime" && kind != "buzzer") {
        std::fprintf(stderr, "usage: fudemaru-soundgen chime|buzzer OUTPUT.wav\n");
        return 2;
    }
    const auto samples = fudemaru::soundgen::render(kind == "chime" ? chime() : buzzer(), sampleRate, peakLevel);
    const std::string bytes = fudemaru::soundgen::wavBytes(samples, sampleRate);

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "fudemaru-soundgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
