#pragma once

#include <vector>

#include "engine/engine.h"
#include "game/core/data/records/world/special_area_data.h"

namespace wt {

class DiggingSiteDialog;

/// Gives the 16 sites new rewards. An excavation that is under way goes on.
void DealDiggingSites(DiggingDataRuntime& record);

/// The look of one cell of the grid.
class DiggingSite : public Component {
public:
    Ref<Object> undug, digging, dug, marker, present;

    void Build();
    void Show(DiggingSiteState state);
};

/// A 4 by 4 grid of timed excavations, dealt anew each day. It is 10 wide in its own units.
class DiggingSiteController : public Component {
public:
    static constexpr int kSide = 4;

    static bool IsValidXY(int x, int y) { return x >= 0 && x < kSide && y >= 0 && y < kSide; }
    /// Carries `value` from one range over to another.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
    }

    std::vector<Ref<DiggingSite>> sites;  ///< At 4 X + Y.

    void Init(DiggingDataRuntime& record);
    /// Selects the site under the pointer, and opens its popup.
    void OnClick_DiggingSite();
    void OnStartDigging(int index);
    void OnStopDigging(int index);
    void OnClaimDigging(int index);
    void OnReduceDiggingTime(int index);
    void OnInstantlyCompleteDiggingSite(int index);

private:
    void Awake() override;
    void OnDisable() override;
    void OnTick(DateTime now);
    void Select(int index);
    void OpenPopup(int index);
    void OfferExcavation(int index);
    void SetState(int index, DiggingSiteState state);
    void Describe(int index);
    DiggingSiteData& Data(int index) const { return record_->diggingSiteDatas[index]; }
    TimeSpan TimeLeft(int index) const;

    DiggingDataRuntime* record_ = nullptr;
    int selected_ = -1;
    Ref<DiggingSiteDialog> dialog_;
    Ref<class RealTimeCounter> clock_;
};

}  // namespace wt
