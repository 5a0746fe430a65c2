#pragma once

#include <optional>
#include <vector>

#include "game/ui/kit/fwd.h"

namespace wt {

enum class GiftType;

namespace ui {
class Particles;
class Text;
}  // namespace ui

/// Opens gift boxes: the box on the preview stage bursts, and its items fly out and are granted one by one.
class GiftBoxPanel : public Component {
public:
    static constexpr int kSlots = 10;

    /// Set it after showing the panel, which clears it. It runs when the panel has closed.
    static inline PerRun<Action> callBack;
    /// Raised after a close, for the screens beneath that show what the player owns.
    static inline PerRun<Signal<>> closed;

    Ref<Object> openBtn, openText, adsOpenText, backBtn, rewardTxt, startPos;
    Ref<ui::Text> title;
    Ref<ui::Particles> openFx;
    std::vector<Ref<Object>> endPos;
    std::vector<Ref<kit::ItemSlot>> giftBoxItems;
    std::vector<Ref<ui::Text>> itemNames;  ///< Under each slot's tile.

    kit::Widget Layout();

    void Show(int kind, bool withAd, bool fromBattle, int boxCount);
    void OnClick_Open();
    void OnClick_Back();
    /// Notes the box in the save until it is opened; kind -1 for none. The next start shows one still owed.
    static void Owe(int kind, int boxes);
    /// The kind of the box that a win over a trainer with that gift hands over; none for any other gift.
    static std::optional<int> KindOf(GiftType gift);

private:
    void OnDisable() override;
    Routine IEOpen();
    void Jump(Object& slot, Vec3 end);

    int giftType = 0;
    int count = 1;
    bool inBattle = false;
    Ref<Object> box_;
};

}  // namespace wt
