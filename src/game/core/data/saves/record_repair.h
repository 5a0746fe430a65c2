#pragma once

namespace wt {

class SavedRecords;
struct AchievementListDataRuntime;
struct TransformDataRuntime;
struct UserDataRuntime;
struct XmasEventDataRuntime;

// A save that no play could have written (edited by hand, or damaged in a way that still parses) must not stop the
// start. These put such values back on ground that the content knows, keep what can be kept, and log a warning for
// each value that they change. They need the tables loaded.

/// Repairs every record but the place, which needs the maps.
void RepairRecords(SavedRecords& records);

/// Amounts and counts are not negative; outfits that do not exist are taken off, and a player whose look is unknown
/// gets their first skin; rows of a "You received" popup that name nothing known are left out. The monsters and the
/// winter event are repaired as below.
void RepairUserData(UserDataRuntime& user);

/// Keeps monster codes unique, forgets monsters of a species that the tables lack, keeps levels within their
/// species' table, and has the follow and the line-ups name owned monsters. A player who has made a character always
/// keeps a monster: when none can be kept, the strongest of theirs (or a new one) is their starter again.
void RepairMonsters(UserDataRuntime& user);

/// Counts are not negative, and lists by shop slot or mission have one entry for each.
void RepairWinterEvent(XmasEventDataRuntime& event);

/// Forgets achievements that the table lacks, and keeps the claimed steps within each one's table.
void RepairAchievements(AchievementListDataRuntime& achievements);

/// A world outside 0..worldCount-1 starts the player afresh in the first city; a room outside 0..roomCount-1
/// puts them outdoors where they last stood.
void RepairPlace(TransformDataRuntime& place, int worldCount, int roomCount);

}  // namespace wt
