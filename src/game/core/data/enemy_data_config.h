#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace wt {

/// An opponent: its body, its line-up and where it fights.
struct EnemyDataConfig {
    struct Monster {
        int monster_id = 0;     ///< -1 is an empty slot.
        int monster_level = 0;  ///< Counted from 0.

        void Fields(auto& field) {
            field("monster_id", monster_id);
            field("monster_level", monster_level);
        }
    };

    int asset_id = 0;
    std::string name;
    Vec3 localModelScale{1};
    std::vector<Monster> monsters;
    int arena_id = 0;  ///< 100 and above are the tower arenas.
    int hard_mode = 0;

    void Fields(auto& field) {
        field("asset_id", asset_id);
        field("name", name);
        field("localModelScale", localModelScale);
        field("monsters", monsters);
        field("arena_id", arena_id);
        field("hard_mode", hard_mode);
    }
};

}  // namespace wt
