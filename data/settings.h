#pragma once

#include "platform/ini_profile.h"
#include "quiz/drill_state.h"

namespace fudemaru {

// The file of the answer-feedback settings, beside the executable.
IniProfile settingsFile(const DrillState &state);

// Reads the six feedback settings and then the judge of drawings (key TolerantJudge,
// default 0) into the drill state, in their fixed order, each field set as soon as it is
// read. One of the six flags that is not an integer raises IntegerConversionError; that
// field and the later ones keep their values. A judge that is not an integer is off.
void loadSettings(const IniProfile &file, DrillState &state);

// Writes the judge of drawings, then puts it in force. A failed write raises
// FileWriteError and leaves the judge in force as it was.
void storeTolerantJudge(const IniProfile &file, DrillState &state, std::int32_t on);

} // namespace fudemaru
