#pragma once

#include "data/kanji_grades.h"
#include "handwriting/reference_strokes.h"
#include "handwriting/stroke_code.h"
#include "quiz/string_list.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fudemaru {

// Everything the program remembers within a drill and from one drill to the next.
// One instance, owned by the main window; the dialogs and the engine read and write
// its fields directly. Strings hold Shift-JIS (CP932) bytes; flags are 0 or 1 and are
// tested against exactly 1.
struct DrillState {
    std::int32_t penDown = 0;
    std::string appDir;        // executable's folder with a trailing '/'
    std::string dictPath;      // word list of the drill
    std::string drawnCode;     // stroke code drawn so far on the main pad
    std::vector<StrokePath> drawnPaths;         // each stroke of drawnCode: its points
    std::string entryLine;     // entry line of the current question
    std::string questionText;  // text presented as the question
    std::string answerText;    // expected typed answer, or the headword a drawing stands for
    std::string answerCode;    // expected stroke code, or the entry field that is neither
    std::string seikaiSound;   // WAV played on a correct answer
    std::string hazureSound;   // WAV played on a wrong answer
    std::int32_t questionTotal = 0;
    std::int32_t writeMode = 0;
    std::int32_t askedCount = 0;
    std::int32_t replayIndex = 0;
    std::int32_t noRandom = 0;
    std::int32_t sameQuestion = 0;
    std::int32_t errorOnly = 0;
    std::int32_t strokeStartX = 0;
    std::int32_t strokeStartY = 0;
    std::int32_t strokeEndX = 0;
    std::int32_t strokeEndY = 0;
    std::int32_t strokeDy = 0;
    std::int32_t strokeDx = 0;
    std::int32_t entryCount = 0;
    std::int32_t lastPick = 0;       // never reset: carries from drill to drill
    std::int32_t yojiMode = 0;
    std::int32_t atariCount = 0;
    std::int32_t hazureCount = 0;
    std::int32_t altMatched = 0;
    std::int32_t lastHazureCount = 0;
    std::int32_t showResult = 0;
    std::int32_t showError = 0;
    std::int32_t timerOn = 0;
    std::int32_t seikaiOn = 0;
    std::int32_t hazureOn = 0;
    std::int32_t timeLimit = 0;
    std::int32_t timeLeft = 0;
    std::int32_t timeReload = 0;
    std::int32_t lastQuestionNum = 0;
    std::int32_t lastQuestionFile = 0;
    std::int32_t tolerantJudge = 0;  // setting: 1 judges drawings by the tolerant rule

    ReferenceStrokeFile referenceStrokes; // dictionary/kanji-strokes.dat, read when first needed
    KanjiGradeFile kanjiGrades;           // dictionary/kanji-grades.dat, read when first needed

    // The words of a drill limited to school grades or in an order of its own (復習, 苦手):
    // its entry lines, taken in order, or at random when `inOrder` is false. None for a
    // drill over the whole list in the usual order, and for a replay.
    struct Pool {
        std::vector<std::string> lines;
        bool inOrder = false;
    };
    std::optional<Pool> pool;

    StringList moPrevQuestion; // entry line of every question drawn
    StringList moError;        // entry line of every question answered wrong
    StringList moQuestion;     // question text of every wrong answer
    StringList moAnswer;       // expected answer of every wrong answer

    // The values set when the main window is first shown, after the settings are read.
    void setStartValues();
};

} // namespace fudemaru
