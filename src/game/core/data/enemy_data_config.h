#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace wt {

/// An opponent's line-up, as trainers, wild monsters, tower floors and generated players hand it to a battle.
struct EnemyDataConfig {
    struct Monster {
        int monster_id = 0;     ///< Species; -1 is an empty tower slot.
        int monster_level = 0;  ///< Counted from 0.

        bool operator==(const Monster&) const = default;
        void Fields(auto& field) {
            field("monster_id", monster_id);
            field("monster_level", monster_level);
        }
    };

    int asset_id = 0;  ///< The opponent's look: see `AssetManager::GetEnemyAsset`.
    std::string name;
    Vec3 localModelScale{1.0f};
    std::vector<Monster> monsters;
    int arena_id = 0;   ///< 100 and above are the tower arenas.
    int hard_mode = 0;  ///< 0..3: how hard and how cleverly the opponent hits.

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
