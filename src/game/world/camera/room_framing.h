#pragma once

#include "engine/engine.h"

namespace wt {

/// Where the room camera aims across the room, which is centred on x = 0: at the player, but only as far towards a
/// side wall as keeps the frame inside the room, and never so far from the player that they leave the middle of the
/// view. A room narrower than the frame is shown centred. `frameHalfWidth` is taken at the player's depth.
float RoomAimX(float player, float roomHalfWidth, float frameHalfWidth);

/// The gap between the home screen's button columns, at the player's depth, in units along x from the frame's middle.
struct RoomGap {
    float left, right;
};

/// Where the room camera aims while someone or something stands at hand: at `wanted`, which shows them between the
/// columns, but only so far towards a side wall as keeps the gap inside the room. Beyond the wall the yard may show
/// under a column, never between them: where the two cannot both hold, the room is kept and what stands by the wall
/// shows partly under its column. A room narrower than the gap is shown centred in it. The player stays in the middle
/// of the view, as with `RoomAimX`.
float RoomAimAtHandX(float player, float wanted, float roomHalfWidth, RoomGap gap, float frameHalfWidth);

/// A stretch of the screen, in pixels up from its foot.
struct ScreenSpan {
    float low, high;
};

/// Pixels by which the room camera moves what it shows down the screen, by stepping forward, so that the room, shown
/// over `room` now, sits well on a screen `screenHeight` pixels high. A room no taller than the stretch between the
/// bars, `clear`, stands in the middle of the screen as far as it can without leaving that stretch; a taller one
/// covers the stretch, moved as little from following the player, `follow` pixels away, as that allows.
float RoomShiftDown(ScreenSpan room, ScreenSpan clear, float screenHeight, float follow);

/// The point that the room camera follows in place of the player, so that beside a side wall the frame shows the room
/// rather than the yard round it, and from the door a long room's far end shows below the counters.
class RoomFraming : public Component {
public:
    /// How many times as tall as the stretch between the counters and the joystick the room's people and things, from
    /// the player's feet to the tags over the farthest, show: past 1 the camera must widen its view to take them in.
    float DepthFill() const { return depthFill_; }

private:
    void LateUpdate() override;

    float forward_ = 0;  // Units along z that the aim stands before the player.
    float depthFill_ = 0;
};

}  // namespace wt
