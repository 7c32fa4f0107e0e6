// fudemaru-dictgen: writes the default word lists jyukugo.txt and yoji.txt, the
// reference strokes kanji-strokes.dat the program judges drawings with, and the grade
// table kanji-grades.dat it picks words by grade with.
//
//   fudemaru-dictgen --strokes data.json --compounds compounds.tsv --idioms idioms.tsv
//                    --edict edict --skk SKK-JISYO.L --refused refused.tsv --kanjidic kanjidic
//                    --out-dir DIR
//
// Writes nothing and fails, naming each row and its reason, when a row is one to refuse:
// named in refused.tsv, or with a second reading in common use by EDICT and SKK-JISYO.L.

#include "platform/cp932.h"
#include "tools/dictgen/dictgen.h"
#include "tools/dictgen/word_sources.h"

#include <QFile>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace {

QByteArray readAll(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path);
    return file.readAll();
}

void writeAll(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<fudemaru::dictgen::SourceRow> readTable(const std::string &path, bool withMeaning)
{
    const QByteArray text = readAll(path);
    try {
        return fudemaru::dictgen::parseSourceTable(std::string_view(text.constData(), text.size()), withMeaning);
    } catch (const std::runtime_error &error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2)
        options[argv[i]] = argv[i + 1];
    for (const char *required : {"--strokes", "--compounds", "--idioms", "--edict", "--skk", "--refused", "--kanjidic",
                                 "--out-dir"}) {
        if (!options.contains(required) || argc % 2 == 0) {
            std::fprintf(stderr,
                         "usage: %s --strokes data.json --compounds compounds.tsv --idioms idioms.tsv "
                         "--edict edict --skk SKK-JISYO.L --refused refused.tsv --kanjidic kanjidic --out-dir DIR\n",
                         argv[0]);
            return 2;
        }
    }

    try {
        using namespace fudemaru::dictgen;
        const StrokeTable strokes = parseStrokeData(readAll(options["--strokes"]).toStdString());
        const auto compounds = readTable(options["--compounds"], false);
        const auto idioms = readTable(options["--idioms"], true);

        const std::map<char32_t, int> grades = parseKanjidicGrades(readAll(options["--kanjidic"]).toStdString());
        const EdictWords edict(readAll(options["--edict"]).toStdString());
        const SkkDictionary skk(readAll(options["--skk"]).toStdString());
        const QByteArray refusedText = readAll(options["--refused"]);
        std::map<std::string, std::string> reviewed;
        try {
            reviewed = parseRefusedTable(std::string_view(refusedText.constData(), refusedText.size()));
        } catch (const std::runtime_error &error) {
            throw std::runtime_error(options["--refused"] + ": " + error.what());
        }
        bool refusedAny = false;
        const auto report = [&](const std::string &path, const std::vector<SourceRow> &rows) {
            for (const Refusal &refusal : refusals(rows, edict, skk, reviewed)) {
                std::fprintf(stderr, "fudemaru-dictgen: %s: %s refused: %s\n", path.c_str(), refusal.headword.c_str(),
                             refusal.reason.c_str());
                refusedAny = true;
            }
        };
        report(options["--compounds"], compounds);
        report(options["--idioms"], idioms);
        if (refusedAny)
            return 1;

        const std::filesystem::path outDir = options["--out-dir"];
        std::filesystem::create_directories(outDir);
        std::vector<std::string> skipped;
        writeAll(outDir / "jyukugo.txt", buildCompoundFile(compounds, strokes, &skipped));
        for (const std::string &headword : skipped)
            std::fprintf(stderr, "fudemaru-dictgen: no stroke data for %s, left out\n", headword.c_str());

        writeAll(outDir / "yoji.txt", buildIdiomFile(idioms));
        writeAll(outDir / "kanji-strokes.dat", buildReferenceStrokeFile(strokes));
        writeAll(outDir / "kanji-grades.dat", buildKanjiGradeFile(grades));
    } catch (const fudemaru::cp932::EncodeError &error) {
        std::fprintf(stderr, "fudemaru-dictgen: character U+%04X has no Shift-JIS form\n",
                     static_cast<unsigned>(error.character()));
        return 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "fudemaru-dictgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
