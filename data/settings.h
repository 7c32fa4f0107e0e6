#pragma once

#include "platform/ini_profile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fudemaru {

// The answer-feedback settings as Setup.ini keeps them in its [SETUP] section.
struct FeedbackSettings {
    std::int32_t seikaiOn = 0;
    std::string seikaiSound;
    std::int32_t hazureOn = 0;
    std::string hazureSound;
    std::int32_t showResult = 0;
    std::int32_t showError = 0;
    std::int32_t tolerantJudge = 0;
};

// The settings file of a program folder (given with its trailing '/').
IniProfile settingsFile(std::string_view programDir);

// Reads the six feedback settings and then the judge of drawings (key TolerantJudge,
// default 0) into `settings`, in their fixed order, each field set as soon as it is read.
// The default sound of a correct answer is hit.wav in the program folder. One of the six
// flags that is not an integer raises IntegerConversionError; that field and the later
// ones keep their values. A judge that is not an integer is off.
void readFeedbackSettings(const IniProfile &file, std::string_view programDir, FeedbackSettings &settings);

// Writes the judge of drawings; a failed write raises FileWriteError.
void writeTolerantJudge(const IniProfile &file, std::int32_t on);

} // namespace fudemaru
