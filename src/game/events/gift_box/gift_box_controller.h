#pragma once

#include <string>
#include <vector>

namespace wt {

/// What one kind of gift box holds, and the draw from it: a row of the table "gift_boxes".
struct GiftBoxController {
    struct Item {
        int id = 0;  ///< -1 food, -2 coins, -3 diamonds, else a bag item.
        int Amount = 0;
        int StartRate = 0;  ///< Its share of a roll from 0 to 100.
        int Max = 0;        ///< For the first three: it is certain once it has been missed this often.

        void Fields(auto& field) {
            field("id", id);
            field("Amount", Amount);
            field("StartRate", StartRate);
            field("Max", Max);
        }
    };

    /// Draws since each of the first three items last came.
    struct Data {
        int GoldCounter = 0;
        int DiamondCounter = 0;
        int BallCounter = 0;

        void Fields(auto& field) {
            field("GoldCounter", GoldCounter);
            field("DiamondCounter", DiamondCounter);
            field("BallCounter", BallCounter);
        }
    };

    std::string nameid;
    std::vector<Item> items;

    /// 0 normal, 1 rare, 2 legend.
    static const GiftBoxController& OfKind(int giftType);

    /// Draws that many items, and stores the counters after each.
    std::vector<Item> Draw(int count) const;
    int GetItemIndex(const Data& data) const;
    /// A missing or damaged record counts as all zeros.
    Data LoadData() const;
    void SaveData(const Data& data) const;

    void Fields(auto& field) {
        field("nameid", nameid);
        field("items", items);
    }
};

}  // namespace wt
