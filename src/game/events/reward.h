#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/pictures/sprite.h"
#include "game/core/data/ids.h"

namespace wt {

/// Something that a player can be given: an item, equipment, an egg or a currency.
struct Reward {
    BagAssetType kind = BagAssetType::Item;
    int id = 0;
    int amount = 0;  ///< For equipment, its minutes of use; 0 is for good.

    /// A row of a gift box, whose negative ids are the currencies.
    static Reward OfBoxRow(int id, int amount);

    bool IsCurrency() const;
    bool CanBeGranted() const { return kind <= BagAssetType::Food; }
    Sprite Icon() const;
    /// As the bag and the reward popups name it.
    const std::string& Name() const;
    void Grant(std::string_view placement = "") const;
};

/// Grants them, and shows them together in the reward popup.
void GrantAndShow(const std::vector<Reward>& rewards);

}  // namespace wt
