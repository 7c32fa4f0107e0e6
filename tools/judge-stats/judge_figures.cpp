#include "tools/judge-stats/judge_figures.h"

#include "handwriting/kanji_fit.h"
#include "handwriting/look_alikes.h"
#include "handwriting/stroke_match.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "quiz/entry.h"
#include "tools/dictgen/word_sources.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <random>
#include <set>
#include <utility>

namespace fudemaru::judgestats {

namespace {

constexpr double unlimited = std::numeric_limits<double>::infinity();

std::string utf8(std::u32string_view kanji)
{
    std::string text;
    for (const char32_t k : kanji)
        text += dictgen::toUtf8(k);
    return text;
}

std::string sjis(std::u32string_view kanji)
{
    return cp932::fromUtf8(utf8(kanji));
}

double percent(long part, long whole)
{
    return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

std::vector<PadStroke> exactly(std::u32string_view kanji, const dictgen::StrokeTable &table, double size = 1.0)
{
    const std::vector<KanjiPose> poses(kanji.size(), KanjiPose{size, 0.0});
    return placeCompound(kanji, table, poses);
}

// The stroke counts of each kanji.
std::vector<std::size_t> strokeCounts(std::u32string_view kanji, const dictgen::StrokeTable &table)
{
    std::vector<std::size_t> counts;
    for (const char32_t k : kanji)
        counts.push_back(table.at(k).size());
    return counts;
}

bool drawable(std::u32string_view kanji, const dictgen::StrokeTable &table)
{
    return !kanji.empty() && std::all_of(kanji.begin(), kanji.end(), [&](char32_t k) { return table.contains(k); });
}

// Counts per judge.
struct Tally {
    long tries = 0;
    long taken[std::size(statJudges)] = {};
};

void describe(const JudgeTolerances &t)
{
    std::printf("movement rule: max(%.0f px, %.2f x length), opposite beyond %.0f deg from %.0f px, size per %s\n",
                t.movement.floor, t.movement.share, t.movement.opposite, t.movement.directionFrom,
                t.movement.size == SizeEstimate::PerKanji ? "kanji" : "compound");
    std::printf("place rule: max(%.0f px, %.2f x fitted size), turn up to %.0f deg, kanji in line from %.2f x size, "
                "look-alikes within %.2f x size refused below %.2f x the squared error\n",
                t.place.floor, t.place.share, maxFitDegrees, t.place.inLine, lookAlikeShare, t.place.lookAlike);
}

} // namespace

const StatJudge statJudges[4] = {
    {"exact", DrawingRule::Exact, false, {}},
    {"code rule", DrawingRule::Tolerant, false, {}},
    {"movement", DrawingRule::Tolerant, true, {referenceTolerance, {0.0, unlimited, -unlimited, 0.0}}},
    {"in use", DrawingRule::Tolerant, true, {}},
};

Sources::Sources(const std::string &strokeJson, const std::string &jyukugoPath, const std::string &joyoText,
                 const std::string &edictText)
    : table(dictgen::parseStrokeData(strokeJson)),
      reference(ReferenceStrokes::decode(dictgen::buildReferenceStrokeFile(table)).value())
{
    for (const std::string &line : loadLines(jyukugoPath)) {
        const EntryParts parts = splitEntry(line);
        const std::u32string kanji = dictgen::toCodePoints(cp932::toUtf8(parts.headword));
        if (!drawable(kanji, table))
            continue;
        byReading[std::string(parts.reading)].push_back(compounds.size());
        compounds.push_back({kanji, std::string(parts.headword), std::string(parts.reading), std::string(parts.third)});
    }
    for (const auto &[kanji, grade] : dictgen::parseJoyoList(joyoText))
        if (table.contains(kanji))
            joyo.push_back(kanji);
    dictgen::forEachEdictWord(edictText, [&](const dictgen::EdictWord &line) {
        const std::u32string kanji = dictgen::toCodePoints(line.headword);
        if (!drawable(kanji, table))
            return;
        Word &word = edict[kanji];
        word.readings.push_back(line.reading);
        word.common = word.common || line.common;
    });
}

bool Sources::rightFor(std::u32string_view kanji, const PadReading &drawing, const StatJudge &judge) const
{
    const std::string headword = sjis(kanji), code = dictgen::strokeCode(kanji, table).value();
    return judgeDrawing({drawing.code, drawing.strokes}, {headword, code, judge.withReference ? &reference : nullptr},
                        judge.rule, judge.tolerances)
        .right;
}

bool Sources::answers(std::size_t asked, const PadReading &drawing, const StatJudge &judge) const
{
    for (const std::size_t i : byReading.at(compounds[asked].reading)) {
        const Compound &c = compounds[i];
        if (judgeDrawing({drawing.code, drawing.strokes}, {c.headword, c.code, judge.withReference ? &reference : nullptr},
                         judge.rule, judge.tolerances)
                .right)
            return true;
    }
    return false;
}

namespace {

// First-try and false-accept tallies of one hand, for the given judges.
std::pair<Tally, Tally> handFigures(const Sources &s, const DrawingModel &model, int trials,
                                    std::span<const StatJudge> judges)
{
    std::map<std::size_t, std::vector<std::size_t>> byStrokes;
    for (std::size_t i = 0; i < s.compounds.size(); ++i)
        byStrokes[s.compounds[i].code.size() / 2].push_back(i);
    Tally first, wrong;
    std::mt19937 random(20261216);
    for (std::size_t i = 0; i < s.compounds.size(); ++i)
        for (int t = 0; t < trials; ++t) {
            const PadReading drawing = readOnPad(simulateDrawing(s.compounds[i].kanji, s.table, model, random));
            ++first.tries;
            for (std::size_t j = 0; j < judges.size(); ++j)
                first.taken[j] += s.answers(i, drawing, judges[j]);
        }
    std::mt19937 other(61216202);
    for (std::size_t i = 0; i < s.compounds.size(); ++i) {
        std::vector<std::size_t> others;
        for (const std::size_t j : byStrokes.at(s.compounds[i].code.size() / 2))
            if (s.compounds[j].reading != s.compounds[i].reading)
                others.push_back(j);
        if (others.empty())
            continue;
        std::uniform_int_distribution<std::size_t> pick(0, others.size() - 1);
        for (int t = 0; t < trials; ++t) {
            const Compound &drawn = s.compounds[others[pick(other)]];
            const PadReading drawing = readOnPad(simulateDrawing(drawn.kanji, s.table, model, other));
            ++wrong.tries;
            for (std::size_t j = 0; j < judges.size(); ++j)
                wrong.taken[j] += s.answers(i, drawing, judges[j]);
        }
    }
    return {first, wrong};
}

void printHand(const DrawingModel &model, const Tally &first, const Tally &wrong, std::span<const StatJudge> judges)
{
    std::printf("%-8s first try:    ", model.name);
    for (std::size_t j = 0; j < judges.size(); ++j)
        std::printf("  %s %5.1f%%", judges[j].name, percent(first.taken[j], first.tries));
    std::printf("\n         false accepts:");
    for (std::size_t j = 0; j < judges.size(); ++j)
        std::printf("  %s %.4f%% (%ld)", judges[j].name, percent(wrong.taken[j], wrong.tries), wrong.taken[j]);
    std::printf("  of %ld\n", wrong.tries);
}

// How often `drawn` is taken for `asked` under the hand, per judge.
Tally takenFor(const Sources &s, std::u32string_view asked, std::u32string_view drawn, const DrawingModel &model,
               int trials, std::mt19937 &random, std::span<const StatJudge> judges = statJudges)
{
    Tally tally;
    for (int t = 0; t < trials; ++t) {
        const PadReading drawing = readOnPad(simulateDrawing(drawn, s.table, model, random));
        ++tally.tries;
        for (std::size_t j = 0; j < judges.size(); ++j)
            tally.taken[j] += s.rightFor(asked, drawing, judges[j]);
    }
    return tally;
}

// The kanji pairs the issue of look-alikes is measured on.
const char *const namedPairs[][2] = {{"土", "士"}, {"未", "末"}, {"己", "已"}, {"人", "入"}, {"刀", "力"},
                                     {"千", "干"}, {"日", "曰"}, {"天", "夫"}, {"反", "支"}, {"央", "史"},
                                     {"失", "矢"}, {"兄", "只"}};

} // namespace

void reportHands(const Sources &s, int trials)
{
    std::printf("compounds: %zu, %d drawings of each per hand\n", s.compounds.size(), trials);
    for (const DrawingModel &m : drawingModels)
        std::printf("hand %-8s size %.2f-%.2f of the cell, turned up to %.0f deg, strokes up to %.0f deg, point error "
                    "%.1f px; width and height x e^+-%.2f, kanji shift %.3f, stroke length x lognormal %.2f, stroke "
                    "shift %.3f, hooks %.0f%% of %.0f px\n",
                    m.name, m.minSize, m.maxSize, m.rotation, m.wobble, m.endpointError, m.aspect, m.kanjiShift,
                    m.strokeLength, m.strokeShift, 100 * m.hookShare, m.hookLength);
    std::printf("\ncode rule margins: still %lld px, moved %lld px\n", static_cast<long long>(tolerantMargins.still),
                static_cast<long long>(tolerantMargins.moved));
    describe(statJudges[3].tolerances);
    for (const DrawingModel &m : drawingModels) {
        const auto [first, wrong] = handFigures(s, m, trials, statJudges);
        printHand(m, first, wrong, statJudges);
    }
}

void reportNamedPairs(const Sources &s, int trials)
{
    const auto &pairs = namedPairs;
    std::mt19937 random(1216);
    for (const DrawingModel *model : {&ordinaryModel, &mouseModel}) {
        std::printf("\nnamed pairs drawn for each other (%s hand, %d drawings each way): taken A for B / B for A\n",
                    model->name, trials);
        std::printf("pair   ");
        for (const StatJudge &j : statJudges)
            std::printf("  %-15s", j.name);
        std::printf("\n");
        for (const auto &pair : pairs) {
            const std::u32string a = dictgen::toCodePoints(pair[0]), b = dictgen::toCodePoints(pair[1]);
            if (!drawable(a, s.table) || !drawable(b, s.table))
                continue;
            const Tally ab = takenFor(s, b, a, *model, trials, random), ba = takenFor(s, a, b, *model, trials, random);
            std::printf("%s/%s  ", pair[0], pair[1]);
            for (std::size_t j = 0; j < std::size(statJudges); ++j)
                std::printf("  %5.1f%% %5.1f%%  ", percent(ab.taken[j], ab.tries), percent(ba.taken[j], ba.tries));
            std::printf("\n");
        }
    }
}

void reportLookAlikeTable(const Sources &s, int trials)
{
    std::map<std::size_t, std::vector<char32_t>> byCount;
    for (const char32_t k : s.joyo)
        byCount[s.table.at(k).size()].push_back(k);
    std::vector<std::pair<char32_t, char32_t>> pairs;
    for (const auto &[count, kanji] : byCount)
        for (std::size_t i = 0; i < kanji.size(); ++i)
            for (std::size_t j = i + 1; j < kanji.size(); ++j) {
                const auto a = s.reference.compound(sjis(std::u32string(1, kanji[i])));
                const auto b = s.reference.compound(sjis(std::u32string(1, kanji[j])));
                if (looksAlike((*a)[0].strokes, (*b)[0].strokes) || looksAlike((*b)[0].strokes, (*a)[0].strokes))
                    pairs.push_back({kanji[i], kanji[j]});
            }
    std::printf("\nlook-alike pairs of jōyō kanji (same stroke count, within %.2f x size either way): %zu; each kanji "
                "drawn %d times for the other\n",
                lookAlikeShare, pairs.size(), trials);
    std::mt19937 random(20270102);
    for (const DrawingModel *model : {&ordinaryModel, &mouseModel}) {
        struct Row {
            double worst;
            std::string text;
        };
        std::vector<Row> rows;
        long over2[std::size(statJudges)] = {}, over5[std::size(statJudges)] = {};
        for (const auto &[a, b] : pairs) {
            const std::u32string ka(1, a), kb(1, b);
            const Tally ab = takenFor(s, kb, ka, *model, trials, random), ba = takenFor(s, ka, kb, *model, trials, random);
            for (std::size_t j = 0; j < std::size(statJudges); ++j) {
                const double worst = std::max(percent(ab.taken[j], ab.tries), percent(ba.taken[j], ba.tries));
                over2[j] += worst > 2.0;
                over5[j] += worst > 5.0;
            }
            const double worst = std::max(percent(ab.taken[3], ab.tries), percent(ba.taken[3], ba.tries));
            char text[96];
            std::snprintf(text, sizeof text, "%s/%s %.1f%% %.1f%% (movement rule %.1f%% %.1f%%)", utf8(ka).c_str(),
                          utf8(kb).c_str(), percent(ab.taken[3], ab.tries), percent(ba.taken[3], ba.tries),
                          percent(ab.taken[2], ab.tries), percent(ba.taken[2], ba.tries));
            rows.push_back({worst, text});
        }
        std::printf("%s hand: pairs taken more than 2%% / 5%% of the time either way:", model->name);
        for (std::size_t j = 0; j < std::size(statJudges); ++j)
            std::printf("  %s %ld / %ld", statJudges[j].name, over2[j], over5[j]);
        std::sort(rows.begin(), rows.end(), [](const Row &x, const Row &y) { return x.worst > y.worst; });
        std::printf("\n  worst under the judge in use:");
        for (std::size_t i = 0; i < std::min<std::size_t>(12, rows.size()); ++i)
            std::printf("%s %s", i % 3 == 0 ? "\n   " : ";", rows[i].text.c_str());
        std::printf("\n");
    }
}

void reportJoyoTaken(const Sources &s)
{
    std::map<std::size_t, std::vector<char32_t>> byCount;
    for (const char32_t k : s.joyo)
        byCount[s.table.at(k).size()].push_back(k);
    std::printf("\njōyō kanji (%zu) for which another of the same stroke count, drawn exactly, is taken:\n", s.joyo.size());
    for (const double px : {87.0, 67.0}) {
        long taking[std::size(statJudges)] = {};
        std::string examples;
        for (const auto &[count, kanji] : byCount)
            for (const char32_t asked : kanji) {
                bool takes[std::size(statJudges)] = {};
                for (const char32_t drawn : kanji) {
                    if (drawn == asked)
                        continue;
                    const PadReading drawing = readOnPad(exactly(std::u32string(1, drawn), s.table, px / 97.0));
                    for (std::size_t j = 2; j < std::size(statJudges); ++j)
                        if (!takes[j] && s.rightFor(std::u32string(1, asked), drawing, statJudges[j])) {
                            takes[j] = true;
                            if (j == 3 && examples.size() < 120)
                                examples += " " + utf8(std::u32string(1, asked)) + "<-" + utf8(std::u32string(1, drawn));
                        }
                }
                for (std::size_t j = 2; j < std::size(statJudges); ++j)
                    taking[j] += takes[j];
            }
        std::printf("  at %.0f px: movement rule %ld (%.1f%%), in use %ld (%.1f%%)%s\n", px, taking[2],
                    percent(taking[2], static_cast<long>(s.joyo.size())), taking[3],
                    percent(taking[3], static_cast<long>(s.joyo.size())), examples.c_str());
    }
}

void reportEdictWords(const Sources &s)
{
    std::map<std::vector<std::size_t>, std::vector<const std::u32string *>> byCounts;
    for (const auto &[kanji, word] : s.edict)
        byCounts[strokeCounts(kanji, s.table)].push_back(&kanji);
    long taking[std::size(statJudges)] = {}, takingCommon[std::size(statJudges)] = {};
    std::string examples;
    for (std::size_t i = 0; i < s.compounds.size(); ++i) {
        const Compound &c = s.compounds[i];
        const std::string reading = cp932::toUtf8(c.reading);
        const auto same = byCounts.find(strokeCounts(c.kanji, s.table));
        if (same == byCounts.end())
            continue;
        bool takes[std::size(statJudges)] = {}, takesCommon[std::size(statJudges)] = {};
        for (const std::u32string *w : same->second) {
            const Sources::Word &word = s.edict.at(*w);
            if (*w == c.kanji || std::find(word.readings.begin(), word.readings.end(), reading) != word.readings.end())
                continue;
            const PadReading drawing = readOnPad(exactly(*w, s.table));
            for (std::size_t j = 2; j < std::size(statJudges); ++j) {
                if (takes[j] && (takesCommon[j] || !word.common))
                    continue;
                if (s.answers(i, drawing, statJudges[j])) {
                    if (j == 3 && !takes[j] && examples.size() < 200)
                        examples += " " + utf8(c.kanji) + "<-" + utf8(*w);
                    takes[j] = true;
                    takesCommon[j] = takesCommon[j] || word.common;
                }
            }
        }
        for (std::size_t j = 2; j < std::size(statJudges); ++j) {
            taking[j] += takes[j];
            takingCommon[j] += takesCommon[j];
        }
    }
    std::printf("\nshipped compounds that take an EDICT headword of kanji with the same stroke counts (%zu words), "
                "drawn exactly:\n  movement rule %ld (%.1f%%), %ld of them a common word; in use %ld (%.1f%%), %ld of "
                "them a common word%s\n",
                s.edict.size(), taking[2], percent(taking[2], static_cast<long>(s.compounds.size())), takingCommon[2],
                taking[3], percent(taking[3], static_cast<long>(s.compounds.size())), takingCommon[3], examples.c_str());
}

void reportMergedKanji(const Sources &s)
{
    const char *cases[][2] = {{"女子", "好"}, {"重力", "動"}, {"日月", "明"}, {"木木", "林"},
                              {"言十", "計"}, {"女市", "姉"}, {"糸会", "絵"}, {"言舌", "話"}};
    std::printf("\none kanji drawn exactly for the two it is built of, taken by the movement rule / the judge in use:");
    for (const auto &[parts, whole] : cases) {
        const std::u32string p = dictgen::toCodePoints(parts), w = dictgen::toCodePoints(whole);
        if (!drawable(p, s.table) || !drawable(w, s.table) || strokeCounts(p, s.table).size() != 2)
            continue;
        const PadReading drawing = readOnPad(exactly(w, s.table));
        std::printf("  %s for %s: %s/%s", whole, parts, s.rightFor(p, drawing, statJudges[2]) ? "taken" : "refused",
                    s.rightFor(p, drawing, statJudges[3]) ? "taken" : "refused");
    }
    std::printf("\n");
}

void sweepPlaceTolerance(const Sources &s, int trials)
{
    for (const double share : {0.25, 0.30, 0.40})
        for (const double lookAlike : {1.0, 1.3, 1.6}) {
            StatJudge judge = statJudges[3];
            judge.tolerances.place.share = share;
            judge.tolerances.place.lookAlike = lookAlike;
            const std::span<const StatJudge> one(&judge, 1);
            std::printf("\n");
            describe(judge.tolerances);
            for (const DrawingModel &m : drawingModels) {
                const auto [first, wrong] = handFigures(s, m, trials, one);
                printHand(m, first, wrong, one);
            }
            std::mt19937 random(1216);
            for (const DrawingModel *model : {&ordinaryModel, &mouseModel}) {
                std::printf("%s hand, named pairs, the worse way:", model->name);
                for (const auto &pair : namedPairs) {
                    const std::u32string a = dictgen::toCodePoints(pair[0]), b = dictgen::toCodePoints(pair[1]);
                    const Tally ab = takenFor(s, b, a, *model, trials * 4, random, one);
                    const Tally ba = takenFor(s, a, b, *model, trials * 4, random, one);
                    std::printf(" %s%s %.1f%%", pair[0], pair[1],
                                std::max(percent(ab.taken[0], ab.tries), percent(ba.taken[0], ba.tries)));
                }
                std::printf("\n");
            }
        }
}

void sweepCodeMargins(const Sources &s, int trials)
{
    for (std::int64_t still = 0; still <= 10; ++still)
        for (std::int64_t moved = 0; moved <= 5; ++moved) {
            std::printf("\ncode rule margins: still %lld px, moved %lld px\n", static_cast<long long>(still),
                        static_cast<long long>(moved));
            for (const DrawingModel &m : drawingModels) {
                std::mt19937 random(20261216);
                long tries = 0, right = 0;
                for (std::size_t i = 0; i < s.compounds.size(); ++i)
                    for (int t = 0; t < trials; ++t) {
                        const PadReading d = readOnPad(simulateDrawing(s.compounds[i].kanji, s.table, m, random));
                        std::vector<StrokeMovement> moves;
                        for (const StrokePath &p : d.strokes)
                            moves.push_back(strokeMovement(p.front().x, p.front().y, p.back().x, p.back().y));
                        ++tries;
                        for (const std::size_t j : s.byReading.at(s.compounds[i].reading))
                            if (strokeCodeMatches(s.compounds[j].code, d.code, moves, StrokeJudge::Tolerant,
                                                  {still, moved})) {
                                ++right;
                                break;
                            }
                    }
                std::printf("%-8s first try by the code rule %5.1f%%\n", m.name, percent(right, tries));
            }
        }
}

} // namespace fudemaru::judgestats
