#pragma once

#include "game/core/data/ids.h"

namespace wt {

/// One row of a "You received" popup: what the player was given, as they see it.
struct ReceivedRow {
    bool isMonster = false;
    int data0 = 0;  ///< The id; not read for a currency.
    int data1 = 0;  ///< The amount, a monster's level from 0, or an equipment's minutes of use (0 is for ever).
    BagAssetType bagAssetType = BagAssetType::Item;

    void Fields(auto& field) {
        field("isMonster", isMonster);
        field("data0", data0);
        field("data1", data1);
        field("bagAssetType", bagAssetType);
    }
};

}  // namespace wt
