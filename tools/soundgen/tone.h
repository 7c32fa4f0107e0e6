#pragma once

#include <cstdint>
#include <vector>

namespace fudemaru::soundgen {

// One sine component of a note: its frequency as a multiple of the note's, its level
// against the fundamental, and how much faster than the fundamental it dies away.
struct Partial {
    double ratio;
    double level;
    double decaySpeedup;
};

// A note with a raised-cosine attack and release. With a decay time it dies away
// exponentially after the attack (a struck sound); with decay 0 it holds its level.
struct Note {
    double frequency;
    double start;   // seconds from the beginning of the sound
    double length;  // seconds, release included
    double attack;  // seconds
    double release; // seconds
    double decay;   // seconds for the fundamental to fall to 1/e, or 0
    std::vector<Partial> partials;
};

// Mixes the notes into 16-bit samples, scaled so that the loudest sample reaches
// peakLevel of full scale. The sound is as long as its last note.
std::vector<std::int16_t> render(const std::vector<Note> &notes, int sampleRate, double peakLevel);

} // namespace fudemaru::soundgen
