/*
 * Gives access to the player's records and decides when they are written or wiped. The records
 * live in the runtime, while the save folder, created on waking, does the file work. Saves and
 * resets run as routines spread over frames, and they share two guards: isSaving_ drops a second
 * worker save, and filesToClear_ holds back saving until a reset is through. Preferences are
 * written along with the records.
 */
#include "game/core/data/data_manager.h"

#include <ranges>

#include "engine/core/diagnostics/log.h"
#include "engine/io/json/record_json.h"
#include "engine/io/storage/prefs.h"
#include "engine/platform/clock.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/saves/record_repair.h"
#include "game/core/data/saves/save_folder.h"

namespace wt {
namespace {

constexpr std::string_view kUserOfferKey = "User_Offer";

/// Not a member, so that components which are destroyed after the data manager can still reach their records.
SavedRecords& Records() {
    return Runtime::Get<SavedRecords>();
}

}  // namespace

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

UserDataRuntime& DataManager::InstanceUserData() {
    return *Records().user;
}

WorldDataRuntime& DataManager::InstanceWorldDataRuntime() {
    return *Records().world;
}

SpecialAreaDataRuntime& DataManager::InstanceSpecialAreaDataRuntime() {
    return *Records().specialArea;
}

TransformDataRuntime& DataManager::InstanceTransformDataRuntime() {
    return *Records().transform;
}

DailyDataRuntime& DataManager::InstanceDailyDataRuntime() {
    return *Records().daily;
}

AchievementListDataRuntime& DataManager::InstanceAchievementData() {
    return *Records().achievements;
}

OtherDataRuntime& DataManager::InstanceOtherDataRuntime() {
    return *Records().other;
}

UserOffer& DataManager::InstanceUserOffer() {
    // Held apart from the other records because it is stored as a preference, so clearing the save
    // files leaves it alone.
    return Runtime::Get<UserOffer>();
}

void DataManager::OnAwake() {
    if (dataFolder.empty()) throw std::logic_error("the data manager woke without a data folder");
    const std::string& prefsPath = Prefs::Path();
    saves_ = std::make_unique<SaveFolder>(dataFolder + "/DT", Records(), prefsPath);
    // When Load returns true, the preference store is opened again, so that it does not go on with
    // what it had read before.
    if (saves_->Load()) Prefs::Open(prefsPath);
    // A change that spans a record and a preference (a catch and its pity count, a purchase and its mark) must not
    // reach the disk by halves, so the preferences are written only with the records.
    Prefs::HandWritingTo([this](bool now) {
        // An ordinary request joins the next worker save, while an urgent one is written before
        // this returns, unless a reset is running.
        if (!now) return SaveDataRuntimeAsync();
        if (filesToClear_ == 0) saves_->SaveChanges();
    });
    LoadTables();
    AssetManager::LoadTables();
    RepairRecords(Records());
    LoadUserOffer();
    if (PlayerPrefManager::Version() != appVersion) PlayerPrefManager::SetVersion(appVersion);

    // Comes last, so that listeners are given the amounts as loaded and repaired.
    const UserDataRuntime& user = InstanceUserData();
    coinChangedCallback->Emit(user.coin);
    foodChangedCallback->Emit(user.food);
    diamondChangedCallback->Emit(user.diamond);
}

void DataManager::Update() {
    InstanceUserData().eggBag.UpdateEggProgress();
}

void DataManager::OnFocusChanged(bool focused) {
    if (!focused && !IsShowAds()) SaveDataRuntimeAsync();
}

/// The save at focus loss is dropped during an ad or another save, so the end of the run makes up for it.
void DataManager::OnDestroy() {
    // Null if waking failed before the save folder was made; there is then nothing to write.
    if (!saves_) return;
    if (filesToClear_ > 0) saves_->DeleteFiles();
    // Finishes a reset that the end of the run cut short. The routine clears from the front of the
    // list, so with 2 left it is the last two that still hold old records.
    for (const SaveFile file : kSaveFiles | std::views::reverse | std::views::take(filesToClear_)) saves_->Clear(file);
    saves_->SaveChanges();
    Prefs::HandWritingTo(nullptr);
}

void DataManager::SaveDataRuntime() {
    if (filesToClear_ == 0) saves_->Save();
}

void DataManager::SaveDataRuntimeAsync() {
    // The exchange sets the flag and tests its old value in one step, so a second request in the
    // same frame is dropped. It comes after the reset test, since otherwise a refused save would
    // leave the flag set for good.
    if (filesToClear_ == 0 && !std::exchange(isSaving_, true)) StartRoutine(IESaveOnWorker());
}

Routine DataManager::IESaveOnWorker() {
    co_await EndOfFrame();
    // An exception here is logged instead of ending the routine, which still has to lower
    // isSaving_.
    Log::Guarded("starting a save", [this] { saves_->StartWorkerSave(); });
    // Lets at least one frame pass. On a virtual clock with savesKeepPace the loop ends there and
    // WaitForWorker blocks for the rest; otherwise it goes round until the worker is idle, and the
    // wait has nothing left to do.
    do {
        co_await NextFrame();
    } while (saves_->IsWorkerBusy() && !(Clock::IsVirtual() && savesKeepPace));
    isSaving_ = false;
    saves_->WaitForWorker();
}

void DataManager::CoSaveDataRuntime() {
    // A newer request replaces a stepwise save still in progress and starts again from the current
    // records.
    saveRoutine_.Stop();
    saveRoutine_ = StartRoutine(IESaveDataRuntime());
}

Routine DataManager::IESaveDataRuntime() {
    co_await EndOfFrame();
    // Asked after the wait, because a reset may have begun since the save was requested.
    if (filesToClear_ > 0) co_return;
    saves_->StartStepwiseSave();
    while (saves_->PutNextFile()) co_await EndOfFrame();
}

void DataManager::CoClearDataRuntime() {
    clearRoutine_.Stop();
    clearRoutine_ = StartRoutine(IEClearDataRuntime());
}

Routine DataManager::IEClearDataRuntime() {
    // Set before the first wait, so that no new save starts between the request and the deletion.
    filesToClear_ = kSaveFiles.size();
    co_await EndOfFrame();
    saves_->DeleteFiles();
    for (const SaveFile file : kSaveFiles) {
        // The first record is cleared in the same frame as the deletion, and each later one waits
        // a frame. The count drops only after a record is cleared, so OnDestroy can tell what
        // remains.
        if (file != kSaveFiles.front()) co_await EndOfFrame();
        saves_->Clear(file);
        --filesToClear_;
    }
}

void DataManager::ClearDataRuntime() {
    saves_->DeleteFiles();
    for (const SaveFile file : kSaveFiles) saves_->Clear(file);
}

void DataManager::ClearTransformDataRuntime() {
    saves_->Clear(SaveFile::Transform);
}

void DataManager::ClearSpecialAreaDataRuntime() {
    saves_->Clear(SaveFile::SpecialArea);
}

void DataManager::ClearDailyDataRuntime() {
    saves_->Clear(SaveFile::Daily);
}

void DataManager::ClearAchievementDataRuntime() {
    saves_->Clear(SaveFile::Achievement);
}

void DataManager::ClearOtherDataRuntime() {
    saves_->Clear(SaveFile::Other);
}

void DataManager::LoadUserOffer() {
    UserOffer& offer = InstanceUserOffer();
    // Starting from defaults means that a missing or unreadable preference leaves a fresh offer,
    // as the assignment below happens only once parsing has succeeded.
    offer = {};
    try {
        const std::string text = Prefs::GetString(kUserOfferKey);
        if (!text.empty()) offer = FromJson<UserOffer>(text, {.ignoreNulls = true});
    } catch (const JsonError& error) {
        Log::Warning("the preference {} is unreadable ({}); starting it afresh", kUserOfferKey, error.what());
    }
    // The stored segment is never relied on; it is worked out from the other fields after loading
    // and before saving.
    offer.userType = offer.userClassify();
}

void DataManager::SaveUserOffer() {
    UserOffer& offer = InstanceUserOffer();
    offer.userType = offer.userClassify();
    Prefs::SetString(kUserOfferKey, ToJson(offer));
}

bool DataManager::IsShowAds() {
    // Tests that a function is set before calling it, as calling an empty std::function throws.
    return *isAdOnScreen && (*isAdOnScreen)();
}

void DataManager::SetPlayerGender(bool isMale) {
    InstanceUserData().isMale = isMale;
}

void DataManager::SetPlayerFirstCritling(int id) {
    InstanceUserData().firstMonsterFollow = id;
}

std::string DataManager::GetTypeFirstMonster() {
    switch (InstanceUserData().firstMonsterFollow) {
        case StarterID::Grass: return GetTypeName(Element::Grass);
        case StarterID::Fire: return GetTypeName(Element::Fire);
        // Also the answer for any id that is not a starter, such as when none has been chosen.
        default: return GetTypeName(Element::Water);
    }
}

}  // namespace wt
