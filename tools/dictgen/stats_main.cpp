// fudemaru-dictgen-stats: what the shipped word lists give a learner.
//
//   fudemaru-dictgen-stats --strokes data.json --jyukugo jyukugo.txt --yoji yoji.txt
//                          --joyo joyo.txt --skk SKK-JISYO.L --edict edict --refused refused.tsv
//                          --grades kanji-grades.dat [--trials N] [--list]
//
// Prints the size of both lists, how many jōyō kanji the compounds hold (all, those taught
// in primary school, the rest) and how many only one compound holds, how many words of
// each list a learner of each school grade can be asked (by the grade of the word's
// hardest kanji), how many compounds EDICT marks common under their reading, how many
// headwords have a second reading in common use by EDICT and SKK-JISYO.L or are named in
// refused.tsv, how many idioms are in their standard spelling among the input method's
// candidates, how many meanings hold two or more of their idiom's kanji in any order,
// and how many meanings show whole in the question box.
// Then how many strokes lie close to a threshold of the pair function, and how often a
// careful but imperfect drawing reproduces each compound's code on the first try. With
// --list, also one line per compound: headword, strokes, strokes near a threshold and
// its first-try rate under the per-stroke model, for choosing between compounds.

#include "data/kanji_grades.h"
#include "handwriting/stroke_code.h"
#include "platform/cp932.h"
#include "platform_ui/fonts.h"
#include "quiz/entry.h"
#include "quiz/idiom_spelling.h"
#include "tools/dictgen/dictgen.h"
#include "tools/dictgen/question_box.h"
#include "tools/dictgen/word_sources.h"

#include <QApplication>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace fudemaru::dictgen;

constexpr int kBand = 2;               // pixels either side of the 5/6 boundary
constexpr double kBoundary = 5.5;      // |movement| of 5 counts as still, 6 as moved
constexpr double kSizeJitter = 0.10;   // ±10% size
constexpr double kPositionJitter = 5;  // ±5 px
constexpr double kAngleJitter = 5;     // ±5°

// One line of a shipped list: HEADWORD=READING*TAIL.
struct Entry {
    std::string headword;
    std::string reading;
    std::string tail; // the stroke code or the meaning
};

QByteArray readAll(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path);
    return file.readAll();
}

std::vector<Entry> readList(const std::string &path)
{
    const std::string text = fudemaru::cp932::toUtf8(readAll(path).toStdString());
    std::vector<Entry> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        const fudemaru::EntryParts parts = fudemaru::splitEntry(line);
        if (!parts.hasEquals || !parts.hasStar)
            continue;
        entries.push_back({std::string(parts.headword), std::string(parts.reading), std::string(parts.third)});
    }
    return entries;
}

double percent(long part, long whole)
{
    return whole ? 100.0 * part / whole : 0.0;
}

// A school grade as the figures name it: 1年 to 6年, or 中学以上.
std::string gradeName(int grade)
{
    return grade == fudemaru::secondaryGrade ? "中学以上" : std::to_string(grade) + "年";
}

// How many of the jōyō kanji the compounds hold, overall and by school stage, which they
// leave out, and how many only one compound holds, by grade.
void printCoverage(const std::vector<Entry> &compounds, const std::map<char32_t, int> &grades)
{
    std::map<char32_t, long> compoundsHolding;
    for (const Entry &compound : compounds) {
        const std::u32string kanji = toCodePoints(compound.headword);
        for (const char32_t c : std::set<char32_t>(kanji.begin(), kanji.end()))
            ++compoundsHolding[c];
    }
    long primary = 0, primaryUsed = 0, secondary = 0, secondaryUsed = 0;
    std::u32string missing;
    long once[fudemaru::secondaryGrade + 1] = {};
    for (const auto &[kanji, grade] : grades) {
        const bool hit = compoundsHolding.contains(kanji);
        if (hit && compoundsHolding[kanji] == 1)
            ++once[isPrimaryGrade(grade) ? grade : fudemaru::secondaryGrade];
        if (isPrimaryGrade(grade)) {
            ++primary;
            primaryUsed += hit;
        } else {
            ++secondary;
            secondaryUsed += hit;
        }
        if (!hit)
            missing += kanji;
    }
    const long all = primary + secondary, allUsed = primaryUsed + secondaryUsed;
    std::printf("joyo kanji in some compound: %ld of %ld (%.1f%%)\n", allUsed, all, percent(allUsed, all));
    std::printf("  taught in primary school (grades 1-6): %ld of %ld (%.1f%%)\n", primaryUsed, primary,
                percent(primaryUsed, primary));
    std::printf("  taught in secondary school: %ld of %ld (%.1f%%)\n", secondaryUsed, secondary,
                percent(secondaryUsed, secondary));
    std::printf("  in no compound: %s\n", QString::fromUcs4(missing.data(), missing.size()).toStdString().c_str());
    long onceAll = 0;
    for (const long count : once)
        onceAll += count;
    std::printf("joyo kanji in one compound only: %ld;", onceAll);
    for (int grade = 1; grade <= fudemaru::secondaryGrade; ++grade)
        std::printf(" %s %ld", gradeName(grade).c_str(),
                    once[grade]);
    std::printf("\n");
}

// How many words of a list fall in each school grade by their hardest kanji (the grade
// table's wordGrade), 1 to 6 and 中学以上.
void printGradeSplit(const char *name, const std::vector<Entry> &words, const fudemaru::KanjiGrades &grades)
{
    long count[fudemaru::secondaryGrade + 1] = {};
    for (const Entry &word : words)
        ++count[grades.wordGrade(fudemaru::cp932::fromUtf8(word.headword))];
    std::printf("%s by the grade of their hardest kanji:", name);
    for (int grade = 1; grade <= fudemaru::secondaryGrade; ++grade)
        std::printf(" %s %ld (%.1f%%)", gradeName(grade).c_str(),
                    count[grade], percent(count[grade], static_cast<long>(words.size())));
    std::printf("\n");
}

// How many compounds EDICT marks common under the reading they are listed with, and which
// headwords of either list have a second reading in common use (the generator's rule) or
// were refused after review.
void printCommonWords(const std::vector<Entry> &compounds, const std::vector<Entry> &idioms, const EdictWords &edict,
                      const SkkDictionary &skk, const std::map<std::string, std::string> &reviewed)
{
    long common = 0;
    for (const Entry &compound : compounds)
        common += edict.isCommon(compound.headword, compound.reading);
    std::printf("compounds EDICT marks common under their reading: %ld of %zu (%.1f%%)\n", common, compounds.size(),
                percent(common, static_cast<long>(compounds.size())));
    std::vector<SourceRow> rows;
    std::string refused;
    long refusedCount = 0;
    for (const std::vector<Entry> *list : {&compounds, &idioms}) {
        for (const Entry &entry : *list) {
            rows.push_back({0, entry.headword, entry.reading, ""});
            if (reviewed.contains(entry.headword)) {
                ++refusedCount;
                refused += " " + entry.headword;
            }
        }
    }
    const std::vector<Refusal> twoReadings = refusals(rows, edict, skk, {});
    std::printf("headwords with a second reading in common use (EDICT and SKK-JISYO.L): %zu\n", twoReadings.size());
    for (const Refusal &refusal : twoReadings)
        std::printf("  %s: %s\n", refusal.headword.c_str(), refusal.reason.c_str());
    std::printf("headwords refused after review (refused.tsv): %ld%s\n", refusedCount, refused.c_str());
}

// How many idioms are in their standard spelling among the input method's candidates, how
// many meanings give their idiom away, and how many show whole in the question box.
void printIdioms(const std::vector<Entry> &idioms, const SkkDictionary &skk)
{
    long standard = 0;
    for (const Entry &idiom : idioms) {
        const bool offered = skk.lists(idiom.reading, idiom.headword);
        const bool isStandard = fudemaru::isStandardIdiomSpelling(idiom.headword);
        standard += offered && isStandard;
        if (!offered)
            std::printf("  not among SKK-JISYO.L's candidates: %s (%s)\n", idiom.headword.c_str(), idiom.reading.c_str());
        if (!isStandard)
            std::printf("  not the standard spelling: %s\n", idiom.headword.c_str());
    }
    std::printf("idioms in their standard spelling, offered by SKK-JISYO.L: %ld of %zu (%.1f%%)\n", standard,
                idioms.size(), percent(standard, static_cast<long>(idioms.size())));

    long givingAway = 0, allFour = 0, three = 0;
    for (const Entry &idiom : idioms) {
        const std::size_t shared = idiomCharactersInMeaning(toCodePoints(idiom.headword), toCodePoints(idiom.tail));
        if (shared < 2)
            continue;
        ++givingAway;
        allFour += shared >= 4;
        three += shared == 3;
        std::printf("  %zu of its kanji: %s (%s)\n", shared, idiom.headword.c_str(), idiom.tail.c_str());
    }
    std::printf("meanings holding 2 or more of their idiom's kanji in any order: %ld (all four: %ld, three: %ld)\n",
                givingAway, allFour, three);

    const fudemaru::IdiomQuestionBox box;
    const Entry *longest = nullptr;
    long fitting = 0;
    for (const Entry &idiom : idioms) {
        const QString meaning = QString::fromStdString(idiom.tail);
        if (!longest || toCodePoints(idiom.tail).size() > toCodePoints(longest->tail).size())
            longest = &idiom;
        fitting += box.fitsWhole(meaning);
    }
    if (longest)
        std::printf("longest meaning: %zu characters (%s)\n", toCodePoints(longest->tail).size(),
                    longest->headword.c_str());
    std::printf("meanings that fit the question box whole (%d px): %ld of %zu (%.1f%%)\n", box.textRoom(), fitting,
                idioms.size(), percent(fitting, static_cast<long>(idioms.size())));
}

// Closeness of one shipped stroke to a threshold.
struct Closeness {
    bool nearPixels = false; // a kept component within kBand of the 5/6 boundary
    bool nearCut = false;    // the direction close enough to 8° that the cut decides a digit
};

Closeness closeness(const Stroke &stroke, double side)
{
    Closeness result;
    const Movement scaled = scaledMovement(stroke, side);
    const Movement shipped = padMovement(stroke, side);
    const auto nearBoundary = [](int component) {
        return std::abs(std::abs(component) - kBoundary) <= kBand + 0.5;
    };
    if (shipped.dx != 0 && nearBoundary(scaled.dx))
        result.nearPixels = true;
    if (shipped.dy != 0 && nearBoundary(scaled.dy))
        result.nearPixels = true;

    const double ax = std::abs(stroke.x2 - stroke.x1) * side / kDataBox;
    const double ay = std::abs(stroke.y2 - stroke.y1) * side / kDataBox;
    const double major = std::max(ax, ay);
    const double minor = std::min(ax, ay);
    const double cutMinor = major * std::tan(kSnapDegrees * std::numbers::pi / 180.0);
    // Below kBoundary - kBand the minor component is still whichever side of 8° it is on.
    result.nearCut = std::abs(minor - cutMinor) <= kBand && cutMinor + kBand > kBoundary;
    return result;
}

struct Point {
    double x;
    double y;
};

Point rotate(Point p, double degrees)
{
    const double r = degrees * std::numbers::pi / 180.0;
    return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

std::string pairOf(Point start, Point end)
{
    const auto pixel = [](double v) { return static_cast<std::int32_t>(std::lround(v)); };
    return fudemaru::strokePair(fudemaru::strokeDigits(pixel(start.x), pixel(start.y), pixel(end.x), pixel(end.y)));
}

enum class Model {
    WholeKanji, // each kanji resized, turned and moved as one
    EachStroke, // each stroke resized, turned and moved on its own
};

// One simulated drawing of a compound on the pad, without any snapping: the pad judges
// the learner's raw press and release points.
std::string drawOnce(const std::u32string &kanji, const StrokeTable &table, Model model, std::mt19937 &rng)
{
    std::uniform_real_distribution<double> size(1 - kSizeJitter, 1 + kSizeJitter);
    std::uniform_real_distribution<double> shift(-kPositionJitter, kPositionJitter);
    std::uniform_real_distribution<double> turn(-kAngleJitter, kAngleJitter);

    const double side = cellSide(static_cast<int>(kanji.size()));
    const double unit = side / kDataBox;
    std::string code;
    for (std::size_t i = 0; i < kanji.size(); ++i) {
        const Point centre{(i + 0.5) * side, kPadHeight / 2.0};
        double scale = size(rng);
        double angle = turn(rng);
        Point offset{shift(rng), shift(rng)};
        for (const Stroke &stroke : table.at(kanji[i])) {
            if (model == Model::EachStroke) {
                scale = size(rng);
                angle = turn(rng);
                offset = {shift(rng), shift(rng)};
            }
            const auto place = [&](int x, int y) {
                const Point local = rotate({(x - kDataBox / 2.0) * unit * scale, (y - kDataBox / 2.0) * unit * scale}, angle);
                return Point{centre.x + local.x + offset.x, centre.y + local.y + offset.y};
            };
            code += pairOf(place(stroke.x1, stroke.y1), place(stroke.x2, stroke.y2));
        }
    }
    return code;
}

} // namespace

int main(int argc, char **argv)
{
    std::map<std::string, std::string> options;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list")
            list = true;
        else if (i + 1 < argc)
            options[arg] = argv[++i];
    }
    for (const char *required : {"--strokes", "--jyukugo", "--yoji", "--joyo", "--skk", "--edict", "--refused", "--grades"}) {
        if (!options.contains(required)) {
            std::fprintf(stderr,
                         "usage: %s --strokes data.json --jyukugo jyukugo.txt --yoji yoji.txt --joyo joyo.txt "
                         "--skk SKK-JISYO.L --edict edict --refused refused.tsv --grades kanji-grades.dat "
                         "[--trials N] [--list]\n",
                         argv[0]);
            return 2;
        }
    }
    // The question box is measured in a window that is never shown.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    fudemaru::bindJapaneseFaces();
    const int trials = options.contains("--trials") ? std::stoi(options["--trials"]) : 20;

    try {
        const StrokeTable table = parseStrokeData(readAll(options["--strokes"]).toStdString());
        const std::vector<Entry> compounds = readList(options["--jyukugo"]);
        const std::vector<Entry> idioms = readList(options["--yoji"]);
        const QByteArray joyo = readAll(options["--joyo"]);
        const QByteArray skk = readAll(options["--skk"]);
        const QByteArray edict = readAll(options["--edict"]);
        const QByteArray refused = readAll(options["--refused"]);
        const QByteArray gradeFile = readAll(options["--grades"]);
        const auto grades = fudemaru::KanjiGrades::decode(std::string_view(gradeFile.constData(), gradeFile.size()));
        if (!grades)
            throw std::runtime_error(options["--grades"] + " is damaged");

        std::printf("compounds: %zu\nidioms: %zu\n", compounds.size(), idioms.size());
        printCoverage(compounds, parseJoyoList(std::string_view(joyo.constData(), joyo.size())));
        printGradeSplit("compounds", compounds, *grades);
        printGradeSplit("idioms", idioms, *grades);
        const SkkDictionary skkDictionary(std::string_view(skk.constData(), skk.size()));
        printCommonWords(compounds, idioms, EdictWords(std::string_view(edict.constData(), edict.size())),
                         skkDictionary, parseRefusedTable(std::string_view(refused.constData(), refused.size())));
        printIdioms(idioms, skkDictionary);

        long strokes = 0, nearPixels = 0, nearCut = 0, nearAny = 0, mismatched = 0;
        long matches[2] = {0, 0};
        long draws = 0;
        std::mt19937 rng(20240601);
        for (const Entry &compound : compounds) {
            const std::u32string kanji = toCodePoints(compound.headword);
            if (strokeCode(kanji, table) != compound.tail)
                ++mismatched;
            const double side = cellSide(static_cast<int>(kanji.size()));
            int compoundStrokes = 0, compoundNear = 0;
            for (const char32_t k : kanji) {
                for (const Stroke &stroke : table.at(k)) {
                    const Closeness c = closeness(stroke, side);
                    ++compoundStrokes;
                    nearPixels += c.nearPixels;
                    nearCut += c.nearCut;
                    compoundNear += c.nearPixels || c.nearCut;
                }
            }
            strokes += compoundStrokes;
            nearAny += compoundNear;

            int compoundMatches = 0;
            for (int t = 0; t < trials; ++t) {
                matches[0] += drawOnce(kanji, table, Model::WholeKanji, rng) == compound.tail;
                const bool hit = drawOnce(kanji, table, Model::EachStroke, rng) == compound.tail;
                matches[1] += hit;
                compoundMatches += hit;
            }
            draws += trials;
            if (list)
                std::printf("%s\t%d\t%d\t%.2f\n", compound.headword.c_str(), compoundStrokes, compoundNear,
                            trials ? double(compoundMatches) / trials : 0.0);
        }

        std::printf("stroke codes not matching the stroke data: %ld\n", mismatched);
        std::printf("strokes: %ld\n", strokes);
        std::printf("strokes within %d px of the 5/6 boundary: %ld (%.1f%%)\n", kBand, nearPixels,
                    percent(nearPixels, strokes));
        std::printf("strokes near the 8 degree cut: %ld (%.1f%%)\n", nearCut, percent(nearCut, strokes));
        std::printf("strokes near either threshold: %ld (%.1f%%)\n", nearAny, percent(nearAny, strokes));
        std::printf("first-try matches, %d trials each, whole kanji moved (size +-10%%, 5 px, 5 deg): %.1f%%\n",
                    trials, percent(matches[0], draws));
        std::printf("first-try matches, %d trials each, each stroke moved (size +-10%%, 5 px, 5 deg): %.1f%%\n",
                    trials, percent(matches[1], draws));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "fudemaru-dictgen-stats: %s\n", error.what());
        return 1;
    }
    return 0;
}
