#pragma once

// The figures fudemaru-judge-stats prints: how the judges of drawings fare on simulated
// drawings of the shipped compounds, of look-alike kanji and of EDICT's words.

#include "handwriting/drawing_judge.h"
#include "handwriting/reference_strokes.h"
#include "tools/dictgen/dictgen.h"
#include "tools/judge-stats/simulated_drawing.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fudemaru::judgestats {

// A compound of the list: its kanji, headword and reading (Shift-JIS) and code.
struct Compound {
    std::u32string kanji;
    std::string headword;
    std::string reading;
    std::string code;
};

// A way of judging: the rule and, for the tolerant rule, whether it has the reference
// strokes and with which tolerances.
struct StatJudge {
    const char *name;
    DrawingRule rule;
    bool withReference;
    JudgeTolerances tolerances;
};

// The four judges compared: the exact code, the tolerant code rule, the reference strokes'
// movement rule alone (the judge before the place rule), and the judge in use.
extern const StatJudge statJudges[4];

// Everything the figures are drawn from.
class Sources {
public:
    Sources(const std::string &strokeJson, const std::string &jyukugoPath, const std::string &joyoText,
            const std::string &edictText);

    dictgen::StrokeTable table;
    ReferenceStrokes reference;
    std::vector<Compound> compounds;
    std::vector<char32_t> joyo; // the jōyō kanji with stroke data
    // EDICT's headwords of kanji with stroke data only, each with its readings (UTF-8) and
    // whether some line marks it common.
    struct Word {
        std::vector<std::string> readings;
        bool common = false;
    };
    std::map<std::u32string, Word> edict;
    std::map<std::string, std::vector<std::size_t>> byReading; // compounds by reading

    // Whether the drawing answers the question of compound `asked` by the judge: right for
    // some compound with its reading.
    bool answers(std::size_t asked, const PadReading &drawing, const StatJudge &judge) const;
    // Whether the drawing is right for the compound of these kanji (with its own code).
    bool rightFor(std::u32string_view kanji, const PadReading &drawing, const StatJudge &judge) const;
};

void reportHands(const Sources &sources, int trials);
void reportNamedPairs(const Sources &sources, int trials);
void reportLookAlikeTable(const Sources &sources, int trials);
void reportJoyoTaken(const Sources &sources);
void reportEdictWords(const Sources &sources);
void reportMergedKanji(const Sources &sources);
void sweepPlaceTolerance(const Sources &sources, int trials);
void sweepCodeMargins(const Sources &sources, int trials);

} // namespace fudemaru::judgestats
