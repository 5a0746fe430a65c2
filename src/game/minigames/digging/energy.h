#pragma once

#include <string>

#include "engine/platform/date_time.h"
#include "game/core/util/singleton.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class RealTimeCounter;
enum class ShopProductNames;

/// Gives back one digging energy each quarter of an hour, and makes up for the time in which it was switched off.
class EnergyManager : public SceneSingleton<EnergyManager> {
public:
    /// When the next energy is due, as the preferences keep it.
    struct TimeData {
        std::string timeComplete;

        void Fields(auto& field) { field("timeComplete", timeComplete); }

        static TimeData LoadData(const std::string& key);
        void SaveData(const std::string& key) const;
        DateTime GetTimeComplete() const { return DateTime::FromBinaryText(timeComplete); }
        void SetTimeComplete(const std::string& key, DateTime due);
    };

    Ref<ui::Text> timeTxt;
    std::string dataName = "DiggingEnergyTime";

    /// Starts a whole period; with `add`, the one before has earned its energy.
    void ResetNextTime(bool add);
    void UpdateTime(DateTime now);

private:
    void OnEnable() override;
    void OnDisable() override;

    TimeData timeData;
    DateTime timeComplete;
    Ref<RealTimeCounter> clock_;
};

/// The energy that is left, over the digging player's head.
class EnergyBar : public Component {
public:
    static void Build(Object& scene);

    Ref<kit::Meter> staminaEnergyBar;

private:
    void LateUpdate() override;
};

/// Sells energy for an ad, or in two packs.
class BuyingEnergyPopup : public Component {
public:
    static constexpr int kAdEnergy = 20;

    kit::Widget Layout();

    void WatchAdsToUnlock();
    void Buy200();
    void Buy2000();
    void ClosePopup() { SetActive(false); }

private:
    void BuyPack(ShopProductNames pack, int energy);
};

}  // namespace wt
