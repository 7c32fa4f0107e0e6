// fudemaru-judge-stats: how often simulated drawings of the shipped compounds are judged
// right on the first try, by the exact judge, by the tolerant code rule and by the
// tolerant judge with reference strokes, and how often a drawing of another compound is
// judged right for a question (a false accept).
//
//   fudemaru-judge-stats --strokes data.json --jyukugo jyukugo.txt [--trials N] [--sweep]
//                        [--sweep-reference]
//
// Every compound of the list is drawn N times (default 50) under each model and judged
// against its own code and the codes of the compounds that share its reading, as the
// drill judges a written answer. For the false accepts each compound is asked N times,
// each time answered with a drawing of a random compound of another reading with the
// same number of strokes. A table of look-alike kanji, each drawn for the other, shows
// which pairs each judge tells apart. --sweep repeats the code rule's figures over a
// range of margins, --sweep-reference the reference judge's over a range of tolerances.

#include "handwriting/reference_match.h"
#include "handwriting/stroke_match.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "quiz/entry.h"
#include "tools/dictgen/dictgen.h"
#include "tools/judge-stats/simulated_drawing.h"

#include <QFile>

#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace fudemaru;
using namespace fudemaru::judgestats;

const auto &models = drawingModels;

// The three ways a drawing can be judged.
enum class Judge { Exact, TolerantCode, Reference };

struct Compound {
    std::u32string kanji;
    std::string reading; // CP932
    std::string code;
    std::optional<CompoundStrokes> reference;
};

// Whether the drawing is right for the compound by the judge.
bool judged(const Compound &compound, const PadReading &drawing, Judge judge, const ReferenceTolerance &tolerance)
{
    switch (judge) {
    case Judge::Exact: return compound.code == drawing.code;
    case Judge::TolerantCode:
        return strokeCodeMatches(compound.code, drawing.code, drawing.movements, StrokeJudge::Tolerant);
    case Judge::Reference:
        return tolerantDrawingMatches(compound.reference ? &*compound.reference : nullptr, compound.code, drawing.code,
                                      drawing.movements, tolerance);
    }
    return false;
}

std::vector<Compound> readCompounds(const std::string &path, const dictgen::StrokeTable &table,
                                    const ReferenceStrokes &reference)
{
    std::vector<Compound> compounds;
    for (const std::string &line : loadLines(path)) {
        const EntryParts parts = splitEntry(line);
        const std::u32string kanji = dictgen::toCodePoints(cp932::toUtf8(parts.headword));
        bool drawable = !kanji.empty();
        for (const char32_t k : kanji)
            drawable = drawable && table.contains(k);
        if (drawable)
            compounds.push_back({kanji, std::string(parts.reading), std::string(parts.third),
                                 reference.compound(parts.headword)});
    }
    return compounds;
}

struct Figures {
    long tries = 0;
    long exact = 0;
    long tolerant = 0;
    long reference = 0;

    void count(bool exactRight, bool tolerantRight, bool referenceRight)
    {
        ++tries;
        exact += exactRight;
        tolerant += tolerantRight;
        reference += referenceRight;
    }
};

// How the drill would judge one drawing by each judge.
struct Verdicts {
    bool exact, tolerant, reference;
};

// Compounds of this many strokes or more, whose exact first-try match is the poorest.
constexpr std::size_t manyStrokes = 25;

double percent(long part, long whole)
{
    return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

class Measure {
public:
    Measure(const std::vector<Compound> &compounds, int trials) : compounds_(compounds), trials_(trials)
    {
        for (std::size_t i = 0; i < compounds_.size(); ++i) {
            byReading_[compounds_[i].reading].push_back(i);
            byStrokes_[compounds_[i].code.size() / 2].push_back(i);
        }
    }

    // Whether the drawing is right for the question of compound `asked` by each judge.
    Verdicts right(std::size_t asked, const PadReading &drawing, JudgeMargins margins,
                   const ReferenceTolerance &tolerance) const
    {
        Verdicts v{false, false, false};
        for (const std::size_t i : byReading_.at(compounds_[asked].reading)) {
            const Compound &c = compounds_[i];
            v.exact = v.exact || c.code == drawing.code;
            v.tolerant = v.tolerant
                         || strokeCodeMatches(c.code, drawing.code, drawing.movements, StrokeJudge::Tolerant, margins);
            v.reference = v.reference || judged(c, drawing, Judge::Reference, tolerance);
        }
        return v;
    }

    // All compounds, and those of manyStrokes strokes or more.
    std::pair<Figures, Figures> firstTry(const DrawingModel &model, JudgeMargins margins,
                                         const ReferenceTolerance &tolerance) const
    {
        std::mt19937 random(20261216);
        Figures all, many;
        for (std::size_t i = 0; i < compounds_.size(); ++i) {
            for (int t = 0; t < trials_; ++t) {
                const PadReading drawing = readOnPad(simulateDrawing(compounds_[i].kanji, *table_, model, random));
                const Verdicts v = right(i, drawing, margins, tolerance);
                all.count(v.exact, v.tolerant, v.reference);
                if (compounds_[i].code.size() / 2 >= manyStrokes)
                    many.count(v.exact, v.tolerant, v.reference);
            }
        }
        return {all, many};
    }

    Figures falseAccepts(const DrawingModel &model, JudgeMargins margins, const ReferenceTolerance &tolerance) const
    {
        std::mt19937 random(61216202);
        Figures f;
        for (std::size_t i = 0; i < compounds_.size(); ++i) {
            std::vector<std::size_t> others;
            for (const std::size_t j : byStrokes_.at(compounds_[i].code.size() / 2))
                if (compounds_[j].reading != compounds_[i].reading)
                    others.push_back(j);
            if (others.empty())
                continue;
            std::uniform_int_distribution<std::size_t> pick(0, others.size() - 1);
            for (int t = 0; t < trials_; ++t) {
                const Compound &drawn = compounds_[others[pick(random)]];
                const PadReading drawing = readOnPad(simulateDrawing(drawn.kanji, *table_, model, random));
                const Verdicts v = right(i, drawing, margins, tolerance);
                f.count(v.exact, v.tolerant, v.reference);
            }
        }
        return f;
    }

    void setTable(const dictgen::StrokeTable &table) { table_ = &table; }

private:
    const std::vector<Compound> &compounds_;
    int trials_;
    const dictgen::StrokeTable *table_ = nullptr;
    std::map<std::string, std::vector<std::size_t>> byReading_;
    std::map<std::size_t, std::vector<std::size_t>> byStrokes_;
};

void describe(const ReferenceTolerance &t)
{
    std::printf("reference tolerance: max(%.0f px, %.2f x length), opposite beyond %.0f deg from %.0f px, size per %s\n",
                t.floor, t.share, t.opposite, t.directionFrom, t.size == SizeEstimate::PerKanji ? "kanji" : "compound");
}

void report(const Measure &measure, JudgeMargins margins, const ReferenceTolerance &tolerance)
{
    for (const DrawingModel &m : models) {
        const auto [first, many] = measure.firstTry(m, margins, tolerance);
        const Figures wrong = measure.falseAccepts(m, margins, tolerance);
        std::printf("%-8s  first try: exact %5.1f%%  code rule %5.1f%%  reference %5.1f%%  (%zu strokes or more: "
                    "%4.1f%%, %4.1f%%, %4.1f%%)\n"
                    "          false accepts: exact %.3f%%  code rule %.3f%% (%ld)  reference %.3f%% (%ld) of %ld\n",
                    m.name, percent(first.exact, first.tries), percent(first.tolerant, first.tries),
                    percent(first.reference, first.tries), manyStrokes, percent(many.exact, many.tries),
                    percent(many.tolerant, many.tries), percent(many.reference, many.tries),
                    percent(wrong.exact, wrong.tries), percent(wrong.tolerant, wrong.tries), wrong.tolerant,
                    percent(wrong.reference, wrong.tries), wrong.reference, wrong.tries);
    }
}

// Each kanji of a look-alike pair drawn for the other, trials times under the ordinary
// model: how often each judge takes the drawing. A judge tells a pair apart when it takes
// neither kanji's drawing for the other more than once in a hundred.
void reportLookAlikes(const dictgen::StrokeTable &table, const ReferenceStrokes &reference, int trials)
{
    const char *pairs[][2] = {{"土", "士"}, {"未", "末"}, {"己", "已"}, {"人", "入"},
                              {"刀", "力"}, {"千", "干"}, {"日", "曰"}, {"天", "夫"}};
    const DrawingModel &ordinary = ordinaryModel;
    std::printf("\nlook-alike kanji drawn for each other (ordinary model, %d drawings each way):\n", trials);
    std::printf("pair    exact          code rule      reference\n");
    std::mt19937 random(1216);
    for (const auto &pair : pairs) {
        Figures taken; // both ways together
        for (int way = 0; way < 2; ++way) {
            const std::string asked = pair[way], drawn = pair[1 - way];
            const std::u32string askedKanji = dictgen::toCodePoints(asked), drawnKanji = dictgen::toCodePoints(drawn);
            const std::string headword = cp932::fromUtf8(asked);
            const Compound compound{askedKanji, "", dictgen::strokeCode(askedKanji, table).value(),
                                    reference.compound(headword)};
            for (int t = 0; t < trials; ++t) {
                const PadReading drawing = readOnPad(simulateDrawing(drawnKanji, table, ordinary, random));
                taken.count(judged(compound, drawing, Judge::Exact, referenceTolerance),
                            judged(compound, drawing, Judge::TolerantCode, referenceTolerance),
                            judged(compound, drawing, Judge::Reference, referenceTolerance));
            }
        }
        const auto cell = [&](long n) {
            static char text[32];
            std::snprintf(text, sizeof text, "%5.1f%% %s", percent(n, taken.tries), n * 100 <= taken.tries ? "apart" : "     ");
            return std::string(text);
        };
        std::printf("%s/%s   %s   %s   %s\n", pair[0], pair[1], cell(taken.exact).c_str(), cell(taken.tolerant).c_str(),
                    cell(taken.reference).c_str());
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::map<std::string, std::string> options;
    bool sweep = false, sweepReference = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sweep")
            sweep = true;
        else if (arg == "--sweep-reference")
            sweepReference = true;
        else if (i + 1 < argc)
            options[arg] = argv[++i];
    }
    if (!options.contains("--strokes") || !options.contains("--jyukugo")) {
        std::fprintf(stderr, "usage: %s --strokes data.json --jyukugo jyukugo.txt [--trials N] [--sweep] [--sweep-reference]\n", argv[0]);
        return 2;
    }
    const int trials = options.contains("--trials") ? std::stoi(options["--trials"]) : 50;
    try {
        QFile json(QString::fromStdString(options["--strokes"]));
        if (!json.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + options["--strokes"]);
        const dictgen::StrokeTable table = dictgen::parseStrokeData(json.readAll().toStdString());
        const std::optional<ReferenceStrokes> reference =
            ReferenceStrokes::decode(dictgen::buildReferenceStrokeFile(table));
        const std::vector<Compound> compounds = readCompounds(options["--jyukugo"], table, reference.value());
        Measure measure(compounds, trials);
        measure.setTable(table);

        std::printf("compounds: %zu, %d drawings of each per model\n", compounds.size(), trials);
        for (const DrawingModel &m : models)
            std::printf("model %-8s  size %.1f-%.1f of the cell, kanji turned up to %.0f deg, each stroke up to "
                        "%.0f deg, endpoint error %.1f px (normal)\n",
                        m.name, m.minSize, m.maxSize, m.rotation, m.wobble, m.endpointError);
        std::printf("\nmargins in use: still %lld px, moved %lld px\n", static_cast<long long>(tolerantMargins.still),
                    static_cast<long long>(tolerantMargins.moved));
        describe(referenceTolerance);
        report(measure, tolerantMargins, referenceTolerance);
        reportLookAlikes(table, *reference, trials * 10);
        if (sweepReference) {
            for (const SizeEstimate size : {SizeEstimate::PerKanji, SizeEstimate::PerCompound})
                for (const double floor : {12.0, 16.0, 20.0})
                    for (const double share : {0.7, 0.9})
                        for (const double directionFrom : {0.0, 12.0}) {
                            const ReferenceTolerance t{floor, share, referenceTolerance.opposite, directionFrom, size};
                            std::printf("\n");
                            describe(t);
                            report(measure, tolerantMargins, t);
                        }
        }
        if (sweep) {
            for (std::int64_t still = 0; still <= 10; ++still)
                for (std::int64_t moved = 0; moved <= 5; ++moved) {
                    std::printf("\nmargins: still %lld px, moved %lld px\n", static_cast<long long>(still),
                                static_cast<long long>(moved));
                    report(measure, {still, moved}, referenceTolerance);
                }
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "fudemaru-judge-stats: %s\n", error.what());
        return 1;
    }
    return 0;
}
