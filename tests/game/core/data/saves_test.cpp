#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <future>

#include "engine/core/diagnostics/log.h"
#include "engine/io/json/record_json.h"
#include "engine/io/storage/compression.h"
#include "engine/io/storage/files.h"
#include "engine/io/storage/prefs.h"
#include "engine/platform/clock.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/saves/saved_records.h"
#include "game/core/data/saves/simple_data_save.h"
#include "support/temp_folder.h"

namespace wt {
namespace {

using Files::WriteStep;
using testing::SizeIs;
using Texts = std::vector<std::string>;

constexpr int kStepsPerFile = static_cast<int>(WriteStep::FlushFolder) + 1;
constexpr int kStepsPerSave = kStepsPerFile * kSaveFiles.size();

class SavesTest : public testing::Test {
protected:
    SavesTest() { Restart(); }

    void Restart() {
        runtime.emplace();
        Clock::SetVirtual({2030, 1, 10});
        Prefs::Open(folder / "prefs.json");
        Object& object = Object::CreateInactive("DataManager");
        data = object.Add<DataManager>();
        data->dataFolder = folder.Path();
        data->appVersion = "2.0";
        object.SetActive(true);
        Prefs::Save();
    }

    /// Leaves a trace of `mark` in each of the seven records.
    static void Play(int mark) {
        DataManager::InstanceUserData().coin = mark;
        DataManager::InstanceWorldDataRuntime().GetMapDataRuntime(0).GetNPCDataRuntime(3).winCount = mark;
        DataManager::InstanceTransformDataRuntime().worldPos.x = mark + 0.5f;
        DataManager::InstanceSpecialAreaDataRuntime().GetMonsterRaceDataRuntime(0).level = mark;
        DataManager::InstanceDailyDataRuntime().dailyRewardDataRuntime.reciveCount = mark;
        DataManager::InstanceAchievementData().GetAchievementCompleteDataRuntime(1).completion = mark;
        DataManager::InstanceOtherDataRuntime().amountOpenTower = mark;
    }

    static Texts InMemory() {
        Texts texts;
        for (const SaveFile file : kSaveFiles) texts.push_back(Runtime::Get<SavedRecords>().TextOf(file));
        return texts;
    }

    /// A missing file gives an empty text.
    Texts OnDisk() const {
        Texts texts;
        for (const SaveFile file : kSaveFiles) {
            const std::optional<std::string> bytes = Files::Read(PathOf(file));
            texts.push_back(bytes ? Zlib::Decompress(*bytes) : "");
        }
        return texts;
    }

    std::string PathOf(SaveFile file) const { return folder / "DT/" + std::string(FileNameOf(file)); }

    void LoseFocus() {
        Runtime::SetFocused(true);
        Runtime::SetFocused(false);
        runtime->Step();
        runtime->Step();
    }

    TempFolder folder;
    std::optional<Runtime> runtime;
    Ref<DataManager> data;
};

TEST_F(SavesTest, AProfileSurvivesQuitAndRestart) {
    Play(4);
    UserDataRuntime& user = DataManager::InstanceUserData();
    user.userName = "Zoë";
    user.AddMonster(StarterID::Fire, 12);
    user.bag.AddEquipment(EquipmentID::Bicycle, true, TimeSpan::FromHours(24));
    user.indexFloor[TowerIndex(TowerType::Leaf)] = 6;
    DataManager::InstanceUserOffer().moneySpent = 4.99f;
    DataManager::SaveUserOffer();
    const Texts before = InMemory();

    Restart();
    EXPECT_EQ(InMemory(), before);
    EXPECT_TRUE(Files::Read(PathOf(SaveFile::User))->starts_with("\x78\xDA"));
    EXPECT_EQ(DataManager::InstanceUserData().bag.ExipredEquipmentDatas().at(0)->GetExpiredDate(),
              DateTime(2030, 1, 11));
    EXPECT_EQ(DataManager::InstanceUserOffer().userType, UserType::UserIAP1);
    EXPECT_EQ(Prefs::GetString("VERSION"), "2.0");
}

TEST_F(SavesTest, ARecordOrAListCanHaveAFileOfItsOwn) {
    const std::string path = folder / "spare/player.zpl";
    EXPECT_TRUE(SimpleDataSave::DeleteData(path));
    EXPECT_FALSE(SimpleDataSave::LoadData<PlayerInfo>(path));
    SimpleDataSave::SaveData(PlayerInfo{.rankPoint = 7}, path);
    EXPECT_EQ(SimpleDataSave::LoadData<PlayerInfo>(path).value().rankPoint, 7);
    SimpleDataSave::SaveArrayData(std::vector<PlayerInfo>(2), path);
    EXPECT_THAT(SimpleDataSave::LoadArrayData<PlayerInfo>(path).value(), SizeIs(2));
}

TEST_F(SavesTest, AFailureAtAnyStepCostsAtMostThatFilesNewVersion) {
    for (int fault = 0; fault < kStepsPerSave; ++fault) {
        Play(1);
        data->SaveDataRuntime();
        const Texts old = InMemory();
        Play(2);
        Texts expected = InMemory();
        const int file = fault / kStepsPerFile;
        if (fault % kStepsPerFile <= static_cast<int>(WriteStep::Rename)) expected[file] = old[file];

        Log::Capture log;
        int step = 0;
        const Files::FaultInjection fullDisk([&](auto, auto&) {
            if (step++ == fault) throw IoError("no space");
        });
        fault % 2 == 0 ? data->SaveDataRuntime() : LoseFocus();
        EXPECT_EQ(OnDisk(), expected) << "step " << fault;
        EXPECT_THAT(log.TakeWarnings(), SizeIs(1));
        EXPECT_FALSE(Files::Exists(PathOf(kSaveFiles[file]) + ".tmp"));

        data->SaveDataRuntime();
        EXPECT_EQ(OnDisk(), InMemory()) << "after step " << fault;
    }
}

TEST_F(SavesTest, AKillAtAnyStepLeavesEveryFileOldOrNew) {
    for (int fault = 0; fault < kStepsPerSave; ++fault) {
        Play(1);
        data->SaveDataRuntime();
        Texts expected = InMemory();
        Play(2);
        std::copy_n(InMemory().begin(), (fault + 1) / kStepsPerFile, expected.begin());

        const pid_t child = fork();
        if (child == 0) {
            int step = 0;
            const Files::FaultInjection kill([&](auto, auto&) {
                if (step++ == fault) _exit(0);
            });
            data->SaveDataRuntime();
            _exit(1);
        }
        int status = -1;
        waitpid(child, &status, 0);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(OnDisk(), expected) << "step " << fault;
    }
}

TEST_F(SavesTest, AFolderThatCannotBeWrittenOnlyWarns) {
    Files::WriteAtomic(folder / "DT", "a file in the folder's place");
    Log::Capture log;
    Play(1);
    LoseFocus();
    EXPECT_THAT(log.TakeWarnings(), SizeIs(kSaveFiles.size()));
    EXPECT_FALSE(data->IsSaving());
}

TEST_F(SavesTest, ADamagedFileIsLoggedKeptAndCostsNoOtherRecord) {
    const std::string whole = Zlib::Compress(R"({"coin":5})");
    const std::vector<std::string> damages = {"",
                                              whole.substr(0, whole.size() - 3),
                                              "\x13\x37 random bytes",
                                              std::string(9 << 20, 'x'),
                                              Zlib::Compress("{}" + std::string(9 << 20, ' ')),
                                              Zlib::Compress("[]"),
                                              Zlib::Compress(R"({"coin":5,"food":"plenty"})")};
    for (const std::string& bytes : damages) {
        Play(3);
        Texts expected = InMemory();
        expected[0] = ToJson(UserDataRuntime());
        runtime.reset();
        Files::WriteAtomic(PathOf(SaveFile::User), bytes);

        Log::Capture log;
        Restart();
        EXPECT_EQ(InMemory(), expected);
        EXPECT_THAT(log.TakeWarnings(), SizeIs(1));
        EXPECT_THAT(log.TakeErrors(), SizeIs(0));
        EXPECT_TRUE(Files::Read(PathOf(SaveFile::User)) == bytes);
        EXPECT_TRUE(Files::Read(PathOf(SaveFile::User) + ".bad") == bytes);
    }
}

TEST_F(SavesTest, TheOtherRecordIsWrittenOnlyWhenItDiffers) {
    std::atomic<int> writes = 0;
    const Files::FaultInjection counter([&](WriteStep step, const std::string& path) {
        writes += step == WriteStep::Open && path == PathOf(SaveFile::Other);
    });
    LoseFocus();
    EXPECT_EQ(writes, 0);
    DataManager::InstanceOtherDataRuntime().towerUnlocked = true;
    LoseFocus();
    LoseFocus();
    EXPECT_EQ(writes, 1);
}

TEST_F(SavesTest, AWorkerSaveHoldsTheRestOfItsFrameAndNothingLater) {
    data->SaveDataRuntimeAsync();
    Play(1);
    const Texts atFrameEnd = InMemory();
    runtime->Step();
    Play(2);
    data->SaveDataRuntimeAsync();
    runtime->Run(0.1f);
    EXPECT_EQ(OnDisk(), atFrameEnd);
    EXPECT_FALSE(data->IsSaving());
}

TEST_F(SavesTest, ChangesDuringAWorkerSaveReachTheDiskOnQuit) {
    std::promise<void> release;
    const Files::FaultInjection slowDisk([gate = release.get_future().share()](auto, auto&) { gate.wait(); });
    Play(1);
    data->SaveDataRuntimeAsync();
    runtime->Step();

    Play(2);
    const Texts latest = InMemory();
    EXPECT_TRUE(data->IsSaving());
    release.set_value();
    LoseFocus();
    runtime.reset();
    EXPECT_EQ(OnDisk(), latest);
}

TEST_F(SavesTest, LosingFocusToAnAdSavesNothing) {
    *DataManager::isAdOnScreen = [] { return true; };
    Play(1);
    LoseFocus();
    EXPECT_EQ(OnDisk(), Texts(kSaveFiles.size()));
}

TEST_F(SavesTest, AResetClearsEveryRecordButNotThePreferencesEvenWhenCutShort) {
    const Texts fresh = InMemory();
    for (const int frames : {7, 2}) {
        Play(1);
        DataManager::PlayerPrefManager::SetMusic(0.25f);
        data->SaveDataRuntime();
        const UserDataRuntime& heldByTheScene = DataManager::InstanceUserData();

        data->CoClearDataRuntime();
        for (int frame = 0; frame < frames; ++frame) runtime->Step();
        EXPECT_EQ(InMemory() == fresh, frames == 7);
        EXPECT_EQ(heldByTheScene.coin, 1);

        Restart();
        EXPECT_EQ(OnDisk(), Texts(kSaveFiles.size()));
        EXPECT_EQ(DataManager::PlayerPrefManager::Music(), 0.25f);
    }
}

TEST_F(SavesTest, APositionUnderTheWorldIsForgottenAtTheStart) {
    DataManager::InstanceTransformDataRuntime() = {.worldPos = {1, -5.01f, 1}, .indoorPos = {2, -5, 2}};
    Restart();
    EXPECT_EQ(DataManager::InstanceTransformDataRuntime().worldPos, Vec3(0));
    EXPECT_EQ(DataManager::InstanceTransformDataRuntime().indoorPos, Vec3(2, -5, 2));
}

}  // namespace
}  // namespace wt
