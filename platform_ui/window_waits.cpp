#include "platform_ui/window_waits.h"

#include "platform/learner_file.h"

#include <QEventLoop>
#include <QTimer>

namespace fudemaru {

void keepWindowsRunningDuringFileWaits()
{
    setLockPause([] {
        // Sleeps until an event comes or the next try is due, never spinning.
        QEventLoop pause;
        QTimer::singleShot(5, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    });
}

} // namespace fudemaru
