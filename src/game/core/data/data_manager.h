#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/run/runtime.h"
#include "game/core/data/enemy_data_config.h"
#include "game/core/data/records/profile/other_data.h"
#include "game/core/data/records/profile/user_data.h"
#include "game/core/data/records/rewards/reward_data.h"
#include "game/core/data/records/rewards/user_offer.h"
#include "game/core/data/records/world/special_area_data.h"
#include "game/core/data/records/world/transform_data.h"
#include "game/core/data/records/world/world_data.h"
#include "game/core/data/tables/config_tables.h"
#include "game/core/util/singleton.h"

namespace wt {

class Json;
class SaveFolder;

/// Owns the saved records: loads them when it wakes, writes them, and clears them for a reset.
/// The accessors and table lookups are static, and work on fresh records in a run that has no data manager.
class DataManager : public Singleton<DataManager>, public ConfigTables {
public:
    using EnemyDataConfig = wt::EnemyDataConfig;
    using ItemID = wt::ItemID;
    using CurrencyID = wt::CurrencyID;
    using EquipmentID = wt::EquipmentID;
    using EggID = wt::EggID;

    /// The player's settings, in the preference store.
    struct PlayerPrefManager {
        static std::string Version();
        static void SetVersion(const std::string& version);
        /// Volumes are 0..1.
        static float Music();
        static void SetMusic(float volume);
        static float SoundFX();
        static void SetSoundFX(float volume);
        static bool Vibration();
        static void SetVibration(bool on);
    };

    /// Each carries the amount to show, at every step of a count-up.
    static inline PerRun<Signal<int>> coinChangedCallback;
    static inline PerRun<Signal<int>> foodChangedCallback;
    static inline PerRun<Signal<int>> diamondChangedCallback;
    static inline PerRun<Signal<int>> diceChangedCallback;
    static inline PerRun<Signal<int>> eventCoinChangedCallback;
    /// Raised every frame with the id of each egg stack.
    static inline PerRun<Signal<int>> eggProgressCallback;
    /// `notifyUpgrade` of the other record has been worked out again.
    static inline PerRun<Signal<>> upgradeNoticeChanged;
    /// A record has an event for the analytics: its name, and its parameters as an object.
    static inline PerRun<Signal<const std::string&, const Json&>> analyticsEventRaised;
    /// Tells whether a full-screen ad is up; when unset, none is.
    static inline PerRun<std::function<bool()>> isAdOnScreen;

    std::string dataFolder;  ///< Set before it wakes. The saves go into its folder "DT".
    std::string appVersion;
    int levelCheckpointTowerEnd = 20;  ///< The highest tower floor that the analytics mark.
    /// On a virtual clock a worker save takes exactly one frame, so that the same script gives the same saves: that
    /// frame waits for the disk, which now and then takes a fifth of a second. Off, the worker finishes whenever the
    /// disk lets it, as on the phone, and no frame waits for it: for timing frames.
    bool savesKeepPace = true;

    DataManager();
    ~DataManager() override;

    /// A reset replaces the records: ask again each time instead of keeping one.
    static UserDataRuntime& InstanceUserData();
    static WorldDataRuntime& InstanceWorldDataRuntime();
    static SpecialAreaDataRuntime& InstanceSpecialAreaDataRuntime();
    static TransformDataRuntime& InstanceTransformDataRuntime();
    static DailyDataRuntime& InstanceDailyDataRuntime();
    static AchievementListDataRuntime& InstanceAchievementData();
    static OtherDataRuntime& InstanceOtherDataRuntime();
    static UserOffer& InstanceUserOffer();

    // Every save keeps its files and the pending preferences together across a kill, and none is made while a reset
    // is under way. The preference store writes its file only through these saves while the data manager lives.

    /// Writes the save files before it returns, after waiting for any worker save.
    void SaveDataRuntime();
    /// Has a worker write the records as they are at the end of this frame. Dropped while one is under way.
    void SaveDataRuntimeAsync();
    /// Commits the records as they are at the end of this frame, and puts one file in place a frame.
    void CoSaveDataRuntime();
    bool IsSaving() const { return isSaving_; }

    /// The game's reset: deletes the files at once, then puts a fresh record in place of one a frame.
    /// Preferences stay.
    void CoClearDataRuntime();
    /// The same, at once.
    void ClearDataRuntime();
    void ClearTransformDataRuntime();
    void ClearSpecialAreaDataRuntime();
    void ClearDailyDataRuntime();
    void ClearAchievementDataRuntime();
    void ClearOtherDataRuntime();

    /// Both work out the player's segment again.
    static void LoadUserOffer();
    static void SaveUserOffer();

    static bool IsShowAds();
    static void SetPlayerGender(bool isMale);
    static void SetPlayerFirstCritling(int id);
    /// The element of the player's starter, for the analytics.
    static std::string GetTypeFirstMonster();

private:
    void OnAwake() override;
    void Update() override;
    void OnFocusChanged(bool focused) override;
    void OnDestroy() override;

    Routine IESaveOnWorker();
    Routine IESaveDataRuntime();
    Routine IEClearDataRuntime();

    std::unique_ptr<SaveFolder> saves_;
    bool isSaving_ = false;
    int filesToClear_ = 0;  // Left to do in a running reset.
    RoutineHandle saveRoutine_;
    RoutineHandle clearRoutine_;
};

}  // namespace wt
