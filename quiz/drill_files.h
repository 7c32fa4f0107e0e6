#pragma once

#include "platform/ini_profile.h"
#include "quiz/drill_state.h"

#include <cstdint>

namespace fudemaru {

// The drill state's files in the program folder: the settings and the accepted answers.

// The settings file, Setup.ini beside the executable.
IniProfile settingsFile(const DrillState &state);

// Reads the six feedback settings and then the judge of drawings (key TolerantJudge,
// default 0) into the drill state, in their fixed order, each field set as soon as it is
// read. One of the six flags that is not an integer raises IntegerConversionError; that
// field and the later ones keep their values. A judge that is not an integer is off.
void loadSettings(const IniProfile &file, DrillState &state);

// Writes the judge of drawings, then puts it in force. A failed write raises
// FileWriteError and leaves the judge in force as it was.
void storeTolerantJudge(const IniProfile &file, DrillState &state, std::int32_t on);

// Runs the accepted-answers lookup for questionText over jukugo.ans beside the
// executable: a line whose code the drawing matches by the judge in force (drawingMatches:
// exact unless the tolerant judge is on) sets altMatched to 1. Nothing else is changed.
void lookupAcceptedAnswers(DrillState &state);

// Appends questionText "=" drawnCode as a line of its own to jukugo.ans; false when the
// file cannot be written.
bool appendAcceptedAnswer(const DrillState &state);

} // namespace fudemaru
