#pragma once

namespace wt {

/// One owned monster.
struct UserMonsterDataRuntime {
    int id = 0;        ///< Species.
    int level = 0;     ///< Counted from 0; the player sees one more.
    int uniqueID = 0;  ///< Never reused.
    int progress = 0;  ///< Food or coins fed towards the next level.

    /// What `progress` must reach to leave this level.
    int MaxProgress() const;
    /// Whether this level is paid in food; otherwise in coins.
    bool IsFoodCost() const;
    /// False at the last level.
    bool CanUpgrade() const;
    /// The level that the next evolution leads to; -1 at the last stage.
    int EvoLevel() const;
    /// The next level is an evolution, and the bar is exactly full.
    bool CanEvo() const;

    void Fields(auto& field) {
        field("id", id);
        field("level", level);
        field("uniqueID", uniqueID);
        field("progress", progress);
    }
};

/// One place in the battle line-up.
struct MonsterLineUpDataRuntime {
    int id = 0;  ///< Species.
    int level = 0;
    int uniqueID = 0;

    void Fields(auto& field) {
        field("id", id);
        field("level", level);
        field("uniqueID", uniqueID);
    }
};

}  // namespace wt
