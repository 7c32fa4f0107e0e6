// fudemaru-judge-stats: how the judges of drawings fare on simulated drawings.
//
//   fudemaru-judge-stats --strokes data.json --jyukugo jyukugo.txt --joyo joyo.txt
//                        --edict edict [--trials N] [--sweep] [--sweep-place]
//
// It prints, for four judges (the exact code, the tolerant code rule, the reference
// strokes' movement rule alone, and the judge in use with the place and look-alike rules):
// - first try: every compound of the list drawn N times (default 50) under each hand and
//   judged as the drill judges it, against every compound with its reading;
// - false accepts: each compound asked N times, answered with a drawing of a random
//   compound of another reading with the same number of strokes;
// - named look-alike pairs, each kanji drawn for the other under the ordinary and the mouse
//   hand, and the table of every look-alike pair of jōyō kanji (looksAlike either way);
// - the jōyō kanji for which another jōyō kanji of the same stroke count, drawn exactly,
//   is taken, at two sizes;
// - the shipped compounds for which an EDICT headword of kanji with the same stroke counts,
//   drawn exactly, is taken, and how many of those words EDICT marks common;
// - single kanji drawn for two-kanji compounds of their parts (好 for 女子).
// --sweep repeats the code rule's first try over a range of margins; --sweep-place the
// judge's over a range of place tolerances.

#include "tools/judge-stats/judge_figures.h"

#include <QFile>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using namespace fudemaru;
using namespace fudemaru::judgestats;

std::string readAll(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path);
    return file.readAll().toStdString();
}

} // namespace

int main(int argc, char **argv)
{
    std::map<std::string, std::string> options;
    bool sweep = false, sweepPlace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sweep")
            sweep = true;
        else if (arg == "--sweep-place")
            sweepPlace = true;
        else if (i + 1 < argc)
            options[arg] = argv[++i];
    }
    for (const char *required : {"--strokes", "--jyukugo", "--joyo", "--edict"})
        if (!options.contains(required)) {
            std::fprintf(stderr,
                         "usage: %s --strokes data.json --jyukugo jyukugo.txt --joyo joyo.txt --edict edict "
                         "[--trials N] [--sweep] [--sweep-place]\n",
                         argv[0]);
            return 2;
        }
    const int trials = options.contains("--trials") ? std::stoi(options["--trials"]) : 50;
    try {
        const Sources sources(readAll(options["--strokes"]), options["--jyukugo"], readAll(options["--joyo"]),
                              readAll(options["--edict"]));
        reportHands(sources, trials);
        reportNamedPairs(sources, trials * 10);
        reportLookAlikeTable(sources, trials * 2);
        reportJoyoTaken(sources);
        reportEdictWords(sources);
        reportMergedKanji(sources);
        if (sweepPlace)
            sweepPlaceTolerance(sources, trials);
        if (sweep)
            sweepCodeMargins(sources, trials);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "fudemaru-judge-stats: %s\n", error.what());
        return 1;
    }
    return 0;
}
