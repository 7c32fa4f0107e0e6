#include "data/settings.h"

#include "platform/integer_text.h"

#include <string>

namespace fudemaru {

IniProfile settingsFile(const DrillState &state)
{
    return IniProfile(state.appDir + "Setup.ini");
}

void loadSettings(const IniProfile &file, DrillState &state)
{
    state.seikaiOn = file.readInteger("SETUP", "SeikaiOn", "1");
    state.seikaiSound = file.readString("SETUP", "SeikaiSound", state.appDir + "hit.wav");
    state.hazureOn = file.readInteger("SETUP", "HazureOn", "0");
    state.hazureSound = file.readString("SETUP", "HazureSound", " ");
    state.showResult = file.readInteger("SETUP", "ShowResult", "1");
    state.showError = file.readInteger("SETUP", "ShowError", "0");
    // A key of our own beside the described ones: whatever it holds, it chooses the judge
    // and nothing else, so a value that is no integer means off and stops nothing.
    state.tolerantJudge = integerOf(file.readString("SETUP", "TolerantJudge", "0")).value_or(0);
}

void storeTolerantJudge(const IniProfile &file, DrillState &state, std::int32_t on)
{
    file.writeString("SETUP", "TolerantJudge", std::to_string(on));
    state.tolerantJudge = on;
}

} // namespace fudemaru
