#pragma once

#include "app/FrontEndHooks.h"

namespace tallyfold {

// The running picture puzzle on the terminal: each board slot as a notice ("board bottom-left:
// empty at X Y", or the piece lying there and whether it is joined), the rebuilt card while it
// shows, and each piece on the table as a tappable "piece N: NAME, top-left quarter at X Y".
// X and Y are the screen fractions `drag` takes: `drag` from a piece to a slot drops it there.
void AddPictureView(FrontEndHooks& hooks);

}  // namespace tallyfold
