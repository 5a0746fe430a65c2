/*
 * Earns digging energy with time, shows it over the player and sells more of it. EnergyManager
 * keeps the moment the next unit is due, as a field and as packed text in the preferences; its
 * clock callback grants a unit and starts a new period once that moment has passed. The bar and
 * the purchases work on the energy count in the user data without going through the manager.
 */
#include "game/minigames/digging/energy.h"

#include "engine/io/json/record_json.h"
#include "engine/io/storage/compression.h"
#include "engine/io/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/time_counter.h"
#include "game/core/util/game_utils.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/services/store/store.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr TimeSpan kPeriod = TimeSpan::FromMinutes(15);
// Turns layout units into world units: the bar's 190 units come out about 0.8 wide.
constexpr float kBarScale = 0.0042f;
const Vec3 kBarOffset{0, 1.2f, 0.35f};

UserDataRuntime& User() {
    return DataManager::InstanceUserData();
}

}  // namespace

EnergyManager::TimeData EnergyManager::TimeData::LoadData(const std::string& key) {
    const std::string packed = Prefs::GetString(key, "");
    if (packed.empty()) return {};
    try {
        // A damaged entry throws here and ends as a default TimeData, the same result as no entry,
        // so OnEnable can go on.
        return FromJson<TimeData>(Zlib::DecompressFromBase64(packed));
    } catch (const std::exception& failure) {
        Log::Warning("The energy timer is unreadable: {}", failure.what());
        return {};
    }
}

void EnergyManager::TimeData::SaveData(const std::string& key) const {
    Prefs::SetString(key, Zlib::CompressToBase64(ToJson(*this)));
}

void EnergyManager::TimeData::SetTimeComplete(const std::string& key, DateTime due) {
    // A full meter asks for this in every frame.
    std::string text = due.WholeSeconds().ToBinaryText();
    if (text == timeComplete) return;
    timeComplete = std::move(text);
    SaveData(key);
}

void EnergyManager::OnEnable() {
    timeData = TimeData::LoadData(dataName);
    timeComplete = timeData.GetTimeComplete();
    // Counts only whole periods after the due moment, because the unit due at that moment is still
    // to come from UpdateTime. Due at 10:00 and enabled at 10:50, 50 / 15 gives 3 here and the
    // tick adds the fourth. A due moment still ahead, or a full meter, gives zero or less and adds
    // nothing.
    const std::int64_t periods = (RealTimeCounter::Now() - timeComplete).Ticks() / kPeriod.Ticks();
    const std::int64_t earned = std::min<std::int64_t>(periods, User().maxEnergy - User().currentEnergyCount);
    if (earned > 0) User().AddEnergyByNaturalCountDown(static_cast<int>(earned));

    clock_ = RealTimeCounter::Instance();
    clock_->AddEventCounterCallBackAndTick(this, &EnergyManager::UpdateTime);
}

void EnergyManager::OnDisable() {
    if (clock_) clock_->RemoveEventCounterCallBack(this, &EnergyManager::UpdateTime);
}

void EnergyManager::ResetNextTime(bool add) {
    if (add) User().AddEnergyByNaturalCountDown(1);
    timeData.SetTimeComplete(dataName, RealTimeCounter::Now() + kPeriod);
    // Read back from the saved text, so the field holds the same whole seconds as the preferences.
    timeComplete = timeData.GetTimeComplete();
}

void EnergyManager::UpdateTime(DateTime now) {
    if (timeComplete <= now) ResetNextTime(true);
    // Taken after the reset, so the text shows the new period and not a negative time.
    const TimeSpan left = timeComplete - now;
    timeTxt->SetText(GameUtils::MinutesText(left));
}

void EnergyBar::Build(Object& scene) {
    using namespace kit;
    Object& sign = scene.AddChild("EnergyBar");
    sign.SetLocalScale(kBarScale);
    sign.Add<ui::Rect>();
    sign.Add<ui::WorldCanvas>().leastTextUnits = theme::kTextLeast;
    auto& bar = sign.Add<EnergyBar>();
    Row(Icon("energy", 64), Bar(theme::kGold).Size(190, 48).Into(bar.staminaEnergyBar)).Gap(0).BuildIn(sign);
}

void EnergyBar::LateUpdate() {
    Owner().SetPosition(GameplayManager::Instance()->player->Owner().Position() + kBarOffset);
    // Bought energy can exceed the maximum: 150 of 100 fills the bar to 1, while the label still
    // reads 150/100.
    staminaEnergyBar->SetValue(std::min(static_cast<float>(User().currentEnergyCount) / User().maxEnergy, 1.0f));
    staminaEnergyBar->label->SetText(fmt::format("{}/{}", User().currentEnergyCount, User().maxEnergy));
}

void BuyingEnergyPopup::WatchAdsToUnlock() {
    GuiManager::Instance()->ticketController->ShowRewardNewVersion(
        [this] {
            User().AddEnergy(kAdEnergy);
            ClosePopup();
        },
        "", fmt::format("+{} energy", kAdEnergy));
}

void BuyingEnergyPopup::Buy200() {
    BuyPack(ShopProductNames::Energy200, 200);
}

void BuyingEnergyPopup::Buy2000() {
    BuyPack(ShopProductNames::Energy2000, 2000);
}

void BuyingEnergyPopup::BuyPack(ShopProductNames pack, int energy) {
    // The energy is granted in the callback, which holds its own copy of the amount since it may
    // run after this method returns.
    Store::Buy(pack, [this, energy] {
        GuiManager::Instance()->collectionPopup->Show({{false, ItemID::Energy, energy, BagAssetType::Item}});
        User().AddEnergy(energy);
        ClosePopup();
    });
}

}  // namespace wt
