#include "data/settings.h"

#include "platform/integer_text.h"

#include <string>

namespace fudemaru {

IniProfile settingsFile(std::string_view programDir)
{
    return IniProfile(std::string(programDir) + "Setup.ini");
}

void readFeedbackSettings(const IniProfile &file, std::string_view programDir, FeedbackSettings &settings)
{
    settings.seikaiOn = file.readInteger("SETUP", "SeikaiOn", "1");
    settings.seikaiSound = file.readString("SETUP", "SeikaiSound", std::string(programDir) + "hit.wav");
    settings.hazureOn = file.readInteger("SETUP", "HazureOn", "0");
    settings.hazureSound = file.readString("SETUP", "HazureSound", " ");
    settings.showResult = file.readInteger("SETUP", "ShowResult", "1");
    settings.showError = file.readInteger("SETUP", "ShowError", "0");
    // A key of our own beside the described ones: whatever it holds, it chooses the judge
    // and nothing else, so a value that is no integer means off and stops nothing.
    settings.tolerantJudge = integerOf(file.readString("SETUP", "TolerantJudge", "0")).value_or(0);
}

void writeTolerantJudge(const IniProfile &file, std::int32_t on)
{
    file.writeString("SETUP", "TolerantJudge", std::to_string(on));
}

} // namespace fudemaru
