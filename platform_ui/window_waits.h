#pragma once

namespace fudemaru {

// Lets the windows go on while the program waits for a file another program keeps
// locked: they repaint and their timers tick, while clicks and keys wait until the wait
// is over, so that no command starts inside the one that waits. Called once at start.
void keepWindowsRunningDuringFileWaits();

} // namespace fudemaru
