/*
 * Pairs each tower with its names, pictures and colour, so that the screens can dress themselves
 * from one LookOf call. The table is built at compile time and the returned reference stays good
 * for the whole run.
 */
#pragma once

#include "game/core/data/ids.h"
#include "game/ui/theme.h"

namespace wt {

struct TowerLook {
    const char* name;
    const char* passName;
    const char* passDetail;
    const char* picture;
    const char* ticket;
    Color color;
};

inline const TowerLook& LookOf(TowerType type) {
    // The rows stand in the order of TowerIndex. A new tower needs its row at the matching place,
    // or it would wear another's look.
    static constexpr std::array<TowerLook, kTowerCount> kLooks = {{
        {"Tower of Water", "Water Pass", "Tower of water pass", "tower_water", "ticket_water", Color::Hex(0x3D9BF2)},
        {"Tower of Fire", "Fire Pass", "Tower of fire pass", "tower_fire", "ticket_fire", Color::Hex(0xFF7043)},
        {"Tower of Ice", "Ice Pass", "Tower of Ice pass", "tower_ice", "ticket_ice", Color::Hex(0x6FD3EA)},
        {"Tower of Nature", "Nature Pass", "Tower of nature pass", "tower_leaf", "ticket_leaf", Color::Hex(0x62C554)},
        {"Tower of Electric", "Electric Pass", "Tower of electric pass", "tower_electric", "ticket_electric",
         theme::kGold},
        {"Tower of Legendary", "Legendary Pass", "Tower of legendary pass", "tower_legend", "ticket_legend",
         theme::kAd},
    }};
    return kLooks.at(TowerIndex(type));
}

}  // namespace wt
