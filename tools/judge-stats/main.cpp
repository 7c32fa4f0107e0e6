// fudemaru-judge-stats: how often simulated drawings of the shipped compounds are judged
// right on the first try, by the exact and by the tolerant judge, and how often a drawing
// of another compound is judged right for a question (a false accept).
//
//   fudemaru-judge-stats --strokes data.json --jyukugo jyukugo.txt [--trials N] [--sweep]
//
// Every compound of the list is drawn N times (default 50) under each model and judged
// against its own code and the codes of the compounds that share its reading, as the
// drill judges a written answer. For the false accepts each compound is asked N times,
// each time answered with a drawing of a random compound of another reading with the
// same number of strokes. --sweep repeats the tolerant figures over a range of margins.

#include "handwriting/stroke_match.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "quiz/entry.h"
#include "tools/dictgen/dictgen.h"
#include "tools/judge-stats/simulated_drawing.h"

#include <QFile>

#include <cstdio>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace fudemaru;
using namespace fudemaru::judgestats;

const DrawingModel models[] = {
    {"careful", 0.8, 1.0, 3.0, 2.0, 1.5},
    {"ordinary", 0.7, 1.0, 5.0, 4.0, 2.5},
    {"hurried", 0.6, 1.0, 8.0, 7.0, 3.5},
};

struct Compound {
    std::u32string kanji;
    std::string reading; // CP932
    std::string code;
};

std::vector<Compound> readCompounds(const std::string &path, const dictgen::StrokeTable &table)
{
    std::vector<Compound> compounds;
    for (const std::string &line : loadLines(path)) {
        const EntryParts parts = splitEntry(line);
        const std::u32string kanji = dictgen::toCodePoints(cp932::toUtf8(parts.headword));
        bool drawable = !kanji.empty();
        for (const char32_t k : kanji)
            drawable = drawable && table.contains(k);
        if (drawable)
            compounds.push_back({kanji, std::string(parts.reading), std::string(parts.third)});
    }
    return compounds;
}

struct Figures {
    long tries = 0;
    long exact = 0;
    long tolerant = 0;

    void count(bool exactRight, bool tolerantRight)
    {
        ++tries;
        exact += exactRight;
        tolerant += tolerantRight;
    }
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

    // Whether the drawing is right for the question of compound `asked` by the judge.
    bool right(std::size_t asked, const PadReading &drawing, StrokeJudge judge, JudgeMargins margins) const
    {
        for (const std::size_t i : byReading_.at(compounds_[asked].reading))
            if (strokeCodeMatches(compounds_[i].code, drawing.code, drawing.movements, judge, margins))
                return true;
        return false;
    }

    // All compounds, and those of manyStrokes strokes or more.
    std::pair<Figures, Figures> firstTry(const DrawingModel &model, JudgeMargins margins) const
    {
        std::mt19937 random(20261216);
        Figures all, many;
        for (std::size_t i = 0; i < compounds_.size(); ++i) {
            for (int t = 0; t < trials_; ++t) {
                const PadReading drawing = readOnPad(simulateDrawing(compounds_[i].kanji, *table_, model, random));
                const bool exact = right(i, drawing, StrokeJudge::Exact, margins);
                const bool tolerant = right(i, drawing, StrokeJudge::Tolerant, margins);
                all.count(exact, tolerant);
                if (compounds_[i].code.size() / 2 >= manyStrokes)
                    many.count(exact, tolerant);
            }
        }
        return {all, many};
    }

    Figures falseAccepts(const DrawingModel &model, JudgeMargins margins) const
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
                f.count(right(i, drawing, StrokeJudge::Exact, margins),
                        right(i, drawing, StrokeJudge::Tolerant, margins));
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

void report(const Measure &measure, JudgeMargins margins)
{
    for (const DrawingModel &m : models) {
        const auto [first, many] = measure.firstTry(m, margins);
        const Figures wrong = measure.falseAccepts(m, margins);
        std::printf("%-8s  first try: exact %5.1f%%  tolerant %5.1f%%  (%zu strokes or more: %4.1f%%, %4.1f%%)   "
                    "false accepts: exact %.3f%%  tolerant %.3f%% (%ld of %ld)\n",
                    m.name, percent(first.exact, first.tries), percent(first.tolerant, first.tries), manyStrokes,
                    percent(many.exact, many.tries), percent(many.tolerant, many.tries),
                    percent(wrong.exact, wrong.tries), percent(wrong.tolerant, wrong.tries), wrong.tolerant,
                    wrong.tries);
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::map<std::string, std::string> options;
    bool sweep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sweep")
            sweep = true;
        else if (i + 1 < argc)
            options[arg] = argv[++i];
    }
    if (!options.contains("--strokes") || !options.contains("--jyukugo")) {
        std::fprintf(stderr, "usage: %s --strokes data.json --jyukugo jyukugo.txt [--trials N] [--sweep]\n", argv[0]);
        return 2;
    }
    const int trials = options.contains("--trials") ? std::stoi(options["--trials"]) : 50;
    try {
        QFile json(QString::fromStdString(options["--strokes"]));
        if (!json.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + options["--strokes"]);
        const dictgen::StrokeTable table = dictgen::parseStrokeData(json.readAll().toStdString());
        const std::vector<Compound> compounds = readCompounds(options["--jyukugo"], table);
        Measure measure(compounds, trials);
        measure.setTable(table);

        std::printf("compounds: %zu, %d drawings of each per model\n", compounds.size(), trials);
        for (const DrawingModel &m : models)
            std::printf("model %-8s  size %.1f-%.1f of the cell, kanji turned up to %.0f deg, each stroke up to "
                        "%.0f deg, endpoint error %.1f px (normal)\n",
                        m.name, m.minSize, m.maxSize, m.rotation, m.wobble, m.endpointError);
        std::printf("\nmargins in use: still %lld px, moved %lld px\n", static_cast<long long>(tolerantMargins.still),
                    static_cast<long long>(tolerantMargins.moved));
        report(measure, tolerantMargins);
        if (sweep) {
            for (std::int64_t still = 0; still <= 10; ++still)
                for (std::int64_t moved = 0; moved <= 5; ++moved) {
                    std::printf("\nmargins: still %lld px, moved %lld px\n", static_cast<long long>(still),
                                static_cast<long long>(moved));
                    report(measure, {still, moved});
                }
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "fudemaru-judge-stats: %s\n", error.what());
        return 1;
    }
    return 0;
}
