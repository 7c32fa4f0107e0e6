/*
 * Synthesises notes as sums of sine partials and converts the mix to 16-bit samples. render adds
 * up noteValue over each note's span in floating point, so overlapping notes can exceed full scale
 * until the final scaling by the measured peak.
 */
#include "tools/soundgen/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fudemaru::soundgen {

namespace {

// Rises from 0 to 1 over the first `span` seconds without a corner at either end.
double raisedCosine(double t, double span)
{
    // Testing this first means a span of 0 never reaches the division.
    if (t >= span)
        return 1.0;
    if (t <= 0.0)
        return 0.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / span);
}

double noteValue(const Note &note, double t)
{
    // The second factor runs backwards from the note's end, fading it to 0 at note.length.
    const double gate = raisedCosine(t, note.attack) * raisedCosine(note.length - t, note.release);
    double value = 0.0;
    for (const Partial &partial : note.partials) {
        // Decay starts once the attack is over. With decay 0.3 and decaySpeedup 2, a partial is at
        // e^-2, about 0.14, after 0.3 s.
        const double decay = note.decay > 0.0
            ? std::exp(-std::max(0.0, t - note.attack) * partial.decaySpeedup / note.decay)
            : 1.0;
        value += partial.level * decay
            * std::sin(2.0 * std::numbers::pi * note.frequency * partial.ratio * t);
    }
    return gate * value;
}

} // namespace

std::vector<std::int16_t> render(const std::vector<Note> &notes, int sampleRate, double peakLevel)
{
    double end = 0.0;
    for (const Note &note : notes)
        end = std::max(end, note.start + note.length);
    std::vector<double> mix(static_cast<std::size_t>(std::ceil(end * sampleRate)), 0.0);

    for (const Note &note : notes) {
        const auto first = static_cast<std::size_t>(std::ceil(note.start * sampleRate));
        for (std::size_t i = first; i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / sampleRate - note.start;
            if (t > note.length)
                break;
            mix[i] += noteValue(note, t);
        }
    }

    double peak = 0.0;
    for (double v : mix)
        peak = std::max(peak, std::abs(v));
    // A silent mix gets scale 0 instead of a division by zero. With peakLevel 0.7 the loudest
    // sample becomes 22937; a peakLevel above 1 would not fit 16 bits.
    const double scale = peak > 0.0 ? peakLevel * 32767.0 / peak : 0.0;

    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    for (double v : mix)
        samples.push_back(static_cast<std::int16_t>(std::lround(v * scale)));
    return samples;
}

} // namespace fudemaru::soundgen
