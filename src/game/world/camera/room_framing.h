#pragma once

#include "engine/engine.h"

namespace wt {

/// Where the room camera aims across the room, which is centred on x = 0: at the player, but only as far towards a
/// side wall as keeps the frame inside the room, and never so far from the player that they leave the middle of the
/// view. A room narrower than the frame is shown centred. `frameHalfWidth` is taken at the player's depth.
float RoomAimX(float player, float roomHalfWidth, float frameHalfWidth);

/// The point that the room camera follows in place of the player, so that beside a side wall the frame shows the room
/// rather than the yard round it.
class RoomFraming : public Component {
private:
    void LateUpdate() override;
};

}  // namespace wt
