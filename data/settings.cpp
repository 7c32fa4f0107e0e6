#include "data/settings.h"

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
}

} // namespace fudemaru
