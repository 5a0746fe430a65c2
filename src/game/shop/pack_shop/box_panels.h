#pragma once

#include <string>

#include "engine/platform/date_time.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// Opens rare or legend boxes, one or ten at a time: the player's own, or else bought ones.
class GiftItemPanel : public Component {
public:
    static constexpr int kRareBoxDiamonds = 30;
    static constexpr int kPaidBoxesInTen = 9;  ///< The price of ten, in boxes.

    int itemID = 0;
    bool isCoinCost = false;
    int x1Cost = 0;
    int x10Cost = 0;
    Ref<ui::Text> x1Text, x10Text;
    Ref<ui::Button> x1Button, x10Button;

    /// Prices are in diamonds.
    kit::Widget Layout(int boxItem, int priceOfOne, int priceOfTen);

    void UpdateInfo();
    void OnClick_x1() { OpenX1(); }
    void OnClick_x10() { OpenX10(); }
    /// Buy what is short, and open.
    void OpenX1() { Open(1, x1Cost); }
    void OpenX10() { Open(10, x10Cost); }
    bool HasDot() const { return false; }

private:
    void OnEnable() override { UpdateInfo(); }
    void Open(int count, int price);
};

/// Opens normal boxes: the player's own, for coins, for an ad, or free ten times a day with a wait between.
class GiftItemTimerPanel : public Component {
public:
    static constexpr int kFreeOpensPerDay = 10;

    struct GiftTimeData {
        int totalAdsOpen = kFreeOpensPerDay;  ///< Free openings left today.
        std::string timeComplete;             ///< The end of the wait.
        std::string currentDay;               ///< The day of the last refill.

        static GiftTimeData LoadData(const std::string& key);
        void SaveData(const std::string& key) const;
        void CheckNewDay(const std::string& key);
        DateTime GetTimeComplete() const { return DateTime::FromBinaryText(timeComplete); }
        void SetTimeComplete(const std::string& key, DateTime time);
        void SetTotalAdsOpenComplete(const std::string& key, int value);

        void Fields(auto& field) {
            field("totalAdsOpen", totalAdsOpen);
            field("timeComplete", timeComplete);
            field("currentDay", currentDay);
        }
    };

    int x1Cost = 0;
    std::string dataName = "gift_data";
    Ref<ui::Text> timerText, x1Text;
    Ref<ui::Button> adsButton, x1Button;
    Ref<Object> adsOpenBtn, adsDot;

    kit::Widget Layout(int coinPrice);

    /// Loads the record and follows the clock, shown or not.
    void AddEvent();
    void RemoveEvent();
    void RefreshButon();
    void OnClick_Openx1();
    void OnClick_Ads();
    bool HasDot() const { return canOpenFree; }
    bool hasAdsDot() const { return canOpenFree; }

private:
    void OnEnable() override;
    void OnGiftUpdate(DateTime now);

    GiftTimeData giftTimeData;
    bool canOpenFree = false;
};

}  // namespace wt
