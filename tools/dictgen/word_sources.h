#pragma once

// The reference lists the shipped word lists are checked against: the jōyō kanji with
// their school grades, KANJIDIC's grades, SKK-JISYO.L, the dictionary an input method
// converts with, and EDICT's marks of common words.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fudemaru::dictgen {

// The jōyō kanji and the grade each is taught in: 1 to 6 in primary school, 8 for the
// rest. The text has lines "GRADE TAB KANJI..." (UTF-8); blank lines and lines starting
// with '#' are skipped. Throws std::runtime_error naming the line when a line is not of
// that form or a kanji appears twice.
std::map<char32_t, int> parseJoyoList(std::string_view utf8);

// Whether a school grade is taught in primary school.
inline bool isPrimaryGrade(int grade)
{
    return grade >= 1 && grade <= 6;
}

// KANJIDIC's grade field (Debian package kanjidic, EUC-JP): each kanji of a line that has
// one, with its grade, G1 to G6 the primary-school grade, G8 the rest of the jōyō kanji,
// G9 and G10 the jinmeiyō kanji. Lines "KANJI JIS-CODE FIELD... {MEANING}..."; comment
// lines ('#') and fields inside the meanings are skipped. Throws std::runtime_error when
// no line has a grade.
std::map<char32_t, int> parseKanjidicGrades(std::string_view eucJp);

// The okuri-nasi entries of an SKK dictionary: each reading with its candidates in the
// dictionary's order, annotations (";...") stripped. Lines are EUC-JP; a line that does not
// convert holds nothing a Shift-JIS list could ship and is skipped.
class SkkDictionary {
public:
    // Throws std::runtime_error when the text holds no okuri-nasi entry.
    explicit SkkDictionary(std::string_view eucJp);

    // The candidates of a reading (empty when the reading is missing).
    const std::vector<std::string> &candidates(const std::string &reading) const;
    // Whether the word is one of the candidates of the reading.
    bool lists(const std::string &reading, const std::string &word) const;
    // The first candidate, which the input method offers first; empty when missing.
    std::string first(const std::string &reading) const;

private:
    std::map<std::string, std::vector<std::string>> entries_;
};

// One line of EDICT: a headword (UTF-8), one of its readings, whether the line marks it
// common "(P)", and whether it tags the reading or the writing as irregular or outdated
// ((ik), (ok), (iK), (oK), (io)) or the word as archaic or obsolete ((arch), (obs)).
struct EdictWord {
    std::string headword;
    std::string reading;
    bool common = false;
    bool rare = false;
};

// Each word of EDICT (Debian package edict, EUC-JP), one reading a line, in file order.
// Lines "HEADWORD [READING] /gloss/.../(P)/"; a word written in kana alone has no
// [READING] and is its own reading. Lines that do not convert are skipped.
void forEachEdictWord(std::string_view eucJp, const std::function<void(const EdictWord &word)> &word);

// The readings EDICT gives each headword: those it marks common, and those it gives
// without a tag of irregular, outdated or archaic use.
class EdictWords {
public:
    // Throws std::runtime_error when the text marks no word as common.
    explicit EdictWords(std::string_view eucJp);

    // The readings under which EDICT marks the headword common, in file order (empty when
    // none).
    const std::vector<std::string> &commonReadings(const std::string &headword) const;
    // Whether EDICT marks the headword common under this reading.
    bool isCommon(const std::string &headword, const std::string &reading) const;
    // The readings EDICT gives the headword with no tag of rare use, common or not, in
    // file order.
    const std::vector<std::string> &plainReadings(const std::string &headword) const;

private:
    std::map<std::string, std::vector<std::string>> common_;
    std::map<std::string, std::vector<std::string>> plain_;
};

} // namespace fudemaru::dictgen
