/*
 * Draws items from a gift box by weighted chance, with counters that force one of the first three
 * items once it has been missed often enough. Draw loads the counters, picks an item through
 * GetItemIndex, updates and stores them, and repeats until it has the number asked for.
 */
#include "game/events/gift_box/gift_box_controller.h"

#include "engine/core/diagnostics/log.h"
#include "engine/io/storage/prefs.h"
#include "engine/math/random.h"
#include "game/core/data/tables/table.h"

namespace wt {
namespace {

using Data = GiftBoxController::Data;

/// By the index of the item that each guards.
constexpr std::array kCounters = {&Data::GoldCounter, &Data::DiamondCounter, &Data::BallCounter};

// Walks the rates, subtracting each from the roll until it drops below zero. With rates 50, 30 and
// 20, a roll of 60 leaves 10 and then -20, so index 1 is picked.
int RollIndex(const std::vector<GiftBoxController::Item>& items) {
    int roll = Random::Range(0, 101);
    for (int i = 0; i < std::ssize(items); ++i) {
        roll -= items[i].StartRate;
        if (roll < 0) return i;
    }
    // Reached when the rates add up to no more than the roll; each item then has an equal chance.
    return Random::Index(items);
}

}  // namespace

const GiftBoxController& GiftBoxController::OfKind(int giftType) {
    static const auto boxes = LoadTable<GiftBoxController>("gift_boxes");
    return boxes.at(giftType);
}

std::vector<GiftBoxController::Item> GiftBoxController::Draw(int count) const {
    Data data = LoadData();
    std::vector<Item> drawn;
    while (std::ssize(drawn) < count) {
        const int index = GetItemIndex(data);
        // The drawn item's counter restarts and the others go up by one; an item past the first
        // three raises all three.
        for (int i = 0; i < std::ssize(kCounters); ++i) data.*kCounters[i] = i == index ? 0 : data.*kCounters[i] + 1;
        SaveData(data);
        drawn.push_back(items[index]);
    }
    return drawn;
}

int GiftBoxController::GetItemIndex(const Data& data) const {
    const int rolled = RollIndex(items);
    for (int i = 0; i < std::ssize(kCounters); ++i) {
        // A due counter overrides the roll: with Max 10, ten misses in a row make the eleventh
        // draw certain.
        if (data.*kCounters[i] == items.at(i).Max) return i;
    }
    return rolled;
}

Data GiftBoxController::LoadData() const {
    // Keyed by nameid, so each box name has its own counters, and renaming a box starts them
    // afresh.
    const std::string text = Prefs::GetString("data_" + nameid);
    try {
        return text.empty() ? Data() : FromJson<Data>(text);
    } catch (const JsonError& error) {
        Log::Warning("the counters of the box {} cannot be read: {}", nameid, error.what());
        return {};
    }
}

void GiftBoxController::SaveData(const Data& data) const {
    Prefs::SetString("data_" + nameid, ToJson(data));
}

}  // namespace wt
