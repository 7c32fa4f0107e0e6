// An engine file that reaches for a desktop service. layering_test expects it to fail to
// build as part of the engine, to build as part of the window half, and include_graph to
// refuse it.
#include "platform_ui/sound.h"

void playFromTheEngine()
{
    fudemaru::soundPlayer().play("hit.wav");
}
