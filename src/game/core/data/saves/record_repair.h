#pragma once

namespace wt {

struct TransformDataRuntime;
struct UserDataRuntime;

// A save that no play could have written (edited by hand, or damaged in a way that still parses) must not stop the
// start. These put such values back on ground that the content knows, and log a warning for each.

/// Forgets monsters of a species that the tables lack, keeps levels within their species' table, and takes off
/// outfits that do not exist. A player whose look is unknown keeps being a player: they get the first skin.
void RepairUserData(UserDataRuntime& user);

/// A world outside 0..worldCount-1 starts the player afresh in the first city; a room outside 0..roomCount-1
/// puts them outdoors where they last stood.
void RepairPlace(TransformDataRuntime& place, int worldCount, int roomCount);

}  // namespace wt
