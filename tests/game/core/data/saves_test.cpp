/*
 * Runs a `DataManager` over a temporary folder and checks what a restart finds after quits, kills,
 * failed writes, torn journals, damaged files and slow disks. A test changes records, saves them
 * through a save call, a loss of focus or a quit, and compares their texts in memory, on disk, or
 * as a load would see them. `Files::FaultInjection` hooks into the write steps to throw, end the
 * process, block or count, and forked children take the kills so that the parent can inspect the
 * folder. The expectations rest on one order: the journal is written first and its rename commits
 * the save, then the files follow. `Restart` ends the old runtime before it sets up the next, and
 * that end is itself a save.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>

#include "engine/core/diagnostics/log.h"
#include "engine/io/json/record_json.h"
#include "engine/io/storage/compression.h"
#include "engine/io/storage/files.h"
#include "engine/io/storage/prefs.h"
#include "engine/platform/clock.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/saves/save_folder.h"
#include "game/core/data/saves/saved_records.h"
#include "game/core/data/saves/simple_data_save.h"
#include "game/minigames/digging/energy.h"
#include "game/monsters/rules/catch_rules.h"
#include "support/real_time.h"
#include "support/temp_folder.h"

namespace wt {
namespace {

using Files::WriteStep;
using testing::SizeIs;
using Texts = std::vector<std::string>;

// Takes `FlushFolder` as the last step and the numbering as starting at 0. A step added after it
// would go uncounted, and the loops over `kStepsPerSave` would stop short of the end of a save.
// With seven files, a save has 8 times this many steps.
constexpr int kStepsPerFile = static_cast<int>(WriteStep::FlushFolder) + 1;
/// The journal, then each file.
constexpr int kStepsPerSave = kStepsPerFile * (kSaveFiles.size() + 1);
/// Up to here a save has left nothing; after it, a restart finds all of it.
constexpr int kLastStepBeforeCommit = static_cast<int>(WriteStep::Rename);

// Each test gets its own folder and a started game. Texts are compared as lists in the order of
// `kSaveFiles`, so results of `InMemory`, `OnDisk` and `Loaded` can be set against each other
// directly.
class SavesTest : public testing::Test {
protected:
    SavesTest() { Restart(); }

    void Restart() {
        // `emplace` destroys the old runtime before it builds the new one, and that end writes
        // what has changed since the last save. References into the old records are dead from here
        // on, so tests fetch them again.
        runtime.emplace();
        // Puts each start at the same instant, so expiry dates and timers do not depend on the
        // real day or on how long a test has run.
        Clock::SetVirtual({2030, 1, 10});
        Prefs::Open(folder / "prefs.json");
        // The object is created inactive so that the folder and version are in place before
        // `SetActive` starts the component. Added to an active object, it could start without
        // them.
        Object& object = Object::CreateInactive("DataManager");
        data = object.Add<DataManager>();
        data->dataFolder = folder.Path();
        data->appVersion = "2.0";
        object.SetActive(true);
        Prefs::Save();
    }

    /// Leaves a trace of `mark` in each of the seven records.
    static void Play(int mark) {
        // The same mark gives the same texts, and two different marks give different texts for
        // each record, so one comparison shows which save a file came from. The added 0.5 has an
        // exact float form and comes back from JSON unchanged.
        DataManager::InstanceUserData().coin = mark;
        DataManager::InstanceWorldDataRuntime().GetMapDataRuntime(0).GetNPCDataRuntime(3).winCount = mark;
        DataManager::InstanceTransformDataRuntime().worldPos.x = mark + 0.5f;
        DataManager::InstanceSpecialAreaDataRuntime().GetMonsterRaceDataRuntime(0).level = mark;
        DataManager::InstanceDailyDataRuntime().dailyRewardDataRuntime.reciveCount = mark;
        DataManager::InstanceAchievementData().GetAchievementCompleteDataRuntime(1).completion = mark;
        DataManager::InstanceOtherDataRuntime().amountOpenTower = mark;
        DataManager::InstanceOtherDataRuntime().IsChanged = true;
    }

    static Texts InMemory() {
        Texts texts;
        for (const SaveFile file : kSaveFiles) texts.push_back(Runtime::Get<SavedRecords>().TextOf(file));
        return texts;
    }

    /// A missing file gives an empty text.
    Texts OnDisk() const {
        // Reads the files alone and ignores the journal. After a kill past the commit this can
        // still show old texts where `Loaded` already shows the new ones.
        Texts texts;
        for (const SaveFile file : kSaveFiles) {
            const std::optional<std::string> bytes = Files::Read(PathOf(file));
            texts.push_back(bytes ? Zlib::Decompress(*bytes) : "");
        }
        return texts;
    }

    /// What a start would load from the folder as it is now, leaving it as it is.
    Texts Loaded() const {
        // Works on a copy because a load changes the folder: it carries the journal over into the
        // files and removes it. The copy of an earlier call has to go first, since `copy` throws
        // on files that already exist.
        const std::string probe = folder / "probe";
        std::filesystem::remove_all(probe);
        std::filesystem::copy(folder / "DT", probe);
        SavedRecords records;
        SaveFolder(probe, records).Load();
        Texts texts;
        for (const SaveFile file : kSaveFiles) texts.push_back(records.TextOf(file));
        return texts;
    }

    /// Runs `action` in a child process, which then ends as a kill would end it, running no destructor.
    static void InChild(const std::function<void()>& action) {
        // A failed ASSERT leaves only this function, not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(KilledInChild(action)) << "the child was not killed where it should have been";
    }

    /// As `InChild`, for an action that may also run to its end: false then.
    static bool KilledInChild(const std::function<void()>& action) {
        // The child gets its own copy of the memory but shares the folder on disk. What `action`
        // changes in records or preferences is therefore unknown to the parent, which learns of it
        // only through the files.
        const pid_t child = fork();
        if (child == 0) {
            action();
            // Exit code 0 is kept for the simulated kill, so an action that returns must report
            // something else. `_exit` also skips destructors; with a plain return the child would
            // quit the runtime, save, and go on running tests.
            _exit(1);
        }
        // The start value counts: if `fork` fails, `waitpid` finds no child, leaves -1 in place,
        // and the result is false. A crash in the child gives a non-zero status too, so it does
        // not pass for a planned kill.
        int status = -1;
        waitpid(child, &status, 0);
        return status == 0;
    }

    std::vector<std::string> FilesEndingIn(std::string_view suffix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "DT")) {
            if (entry.path().string().ends_with(suffix)) names.push_back(entry.path().filename());
        }
        return names;
    }

    // `/` binds before `+`, so the file name is appended to a path that already ends in a slash.
    std::string PathOf(SaveFile file) const { return folder / "DT/" + std::string(FileNameOf(file)); }
    std::string JournalPath() const { return folder / "DT/SAVE_JOURNAL"; }

    // Gaining focus first makes the loss a real change, even when this is called twice in a row.
    // The two frames let the save be taken and finished, as callers look at warnings and write
    // counts right afterwards.
    void LoseFocus() {
        Runtime::SetFocused(true);
        Runtime::SetFocused(false);
        runtime->Step();
        runtime->Step();
    }

    // Declared before `runtime` and so destroyed after it: the runtime still saves into this
    // folder as it ends.
    TempFolder folder;
    std::optional<Runtime> runtime;
    Ref<DataManager> data;
};

// No save is asked for except that of the offer, so the seven records reach the disk only through
// the quit inside `Restart`.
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
    // The game's own reader would accept whatever its own writer makes. Checking the first bytes
    // of the raw file also catches a change in how it is packed.
    EXPECT_TRUE(Files::Read(PathOf(SaveFile::User))->starts_with("\x78\xDA"));
    // The clock starts at 10 January 2030, 0:00, and the bicycle lasts 24 hours, which gives 11
    // January. The restart sets the clock back to the same instant, so the bicycle has not
    // expired.
    EXPECT_EQ(DataManager::InstanceUserData().bag.ExipredEquipmentDatas().at(0)->GetExpiredDate(),
              DateTime(2030, 1, 11));
    // The test sets only `moneySpent`; the user type has to be worked out from the 4.99 on the
    // way.
    EXPECT_EQ(DataManager::InstanceUserOffer().userType, UserType::UserIAP1);
    EXPECT_EQ(Prefs::GetString("VERSION"), "2.0");
}

// Deleting a file that does not exist counts as success, and loading it gives an empty optional.
// The first save has to create the `spare` folder, and the list then replaces the single record at
// the same path.
TEST_F(SavesTest, ARecordOrAListCanHaveAFileOfItsOwn) {
    const std::string path = folder / "spare/player.zpl";
    EXPECT_TRUE(SimpleDataSave::DeleteData(path));
    EXPECT_FALSE(SimpleDataSave::LoadData<PlayerInfo>(path));
    SimpleDataSave::SaveData(PlayerInfo{.rankPoint = 7}, path);
    EXPECT_EQ(SimpleDataSave::LoadData<PlayerInfo>(path).value().rankPoint, 7);
    SimpleDataSave::SaveArrayData(std::vector<PlayerInfo>(2), path);
    EXPECT_THAT(SimpleDataSave::LoadArrayData<PlayerInfo>(path).value(), SizeIs(2));
}

TEST_F(SavesTest, AFailureAtAnyStepKeepsTheOldProfileOrTheNewAndTheNextSaveMendsIt) {
    for (int fault = 0; fault < kStepsPerSave; ++fault) {
        Play(1);
        data->SaveDataRuntime();
        const Texts old = InMemory();
        Play(2);
        const Texts next = InMemory();
        {
            Log::Capture log;
            int step = 0;
            // Throws at one step only, so the steps after it would succeed again. The hook ends
            // with this block, which leaves the restart below with a working disk.
            const Files::FaultInjection fullDisk([&](auto, auto&) {
                if (step++ == fault) throw IoError("no space");
            });
            // Even faults hit a direct save and odd ones the save on loss of focus. Both have to
            // end in one warning, with no exception reaching the test.
            fault % 2 == 0 ? data->SaveDataRuntime() : LoseFocus();
            EXPECT_THAT(log.TakeWarnings(), SizeIs(1)) << "step " << fault;
        }
        // The hook runs before its step, so a fault at `Rename` itself still leaves the old
        // profile, and the next step is the first to leave the new one. Beyond that point the
        // journal holds all records, whichever file the fault hits.
        EXPECT_EQ(Loaded(), fault > kLastStepBeforeCommit ? next : old) << "step " << fault;
        EXPECT_THAT(FilesEndingIn(".tmp"), SizeIs(0));

        // Only the user record differs from its file now, so a careless save would leave an older journal behind.
        DataManager::InstanceUserData().coin = 3;
        const Texts latest = InMemory();
        Restart();
        // The quit must store coin 3 and also get rid of a journal left by the failed save.
        // Replayed at the start, that journal would bring back coin 2.
        EXPECT_EQ(InMemory(), latest) << "after step " << fault;
        EXPECT_EQ(Loaded(), latest) << "after step " << fault;
    }
}

// The parent's records stay at mark 1, as only the child plays mark 2, and each round's save in
// the parent clears up after the previous kill. `InChild` fails if the step is not reached, so a
// save with fewer steps than `kStepsPerSave` shows up as well.
TEST_F(SavesTest, AKillAtAnyStepKeepsTheOldProfileOrTheNew) {
    Play(2);
    const Texts next = InMemory();
    for (int fault = 0; fault < kStepsPerSave; ++fault) {
        Play(1);
        data->SaveDataRuntime();
        const Texts old = InMemory();
        InChild([&] {
            Play(2);
            int step = 0;
            const Files::FaultInjection kill([&](auto, auto&) {
                if (step++ == fault) _exit(0);
            });
            data->SaveDataRuntime();
        });
        EXPECT_EQ(Loaded(), fault > kLastStepBeforeCommit ? next : old) << "step " << fault;
    }
}

TEST_F(SavesTest, AKillBetweenTwoFilesKeepsAPickUpOrAClaimWhole) {
    struct Case {
        const char* name;
        SaveFile other;  ///< The file that holds the half which is not in the user file.
        std::function<void()> act;
        // First the half in the `other` file, then the half in the user file. The two must agree:
        // a claim without its pay loses the reward, and pay without its claim could be collected
        // again.
        std::function<std::pair<bool, bool>()> halves;
    };
    // The lambdas look the record up at each call, since a reset or restart replaces the records
    // and a stored pointer would dangle.
    const auto chest = [] {
        return &DataManager::InstanceWorldDataRuntime().GetMapDataRuntime(0).GetCollectableChestDataRuntime(2);
    };
    const auto trophy = [] { return &DataManager::InstanceAchievementData().GetAchievementCompleteDataRuntime(1); };
    const auto gift = [] { return &DataManager::InstanceDailyDataRuntime().dailyRewardDataRuntime; };
    const auto user = [] { return &DataManager::InstanceUserData(); };
    const std::vector<Case> cases = {
        {"a chest picked up and its box owed", SaveFile::World,
         [&] {
             chest()->isCollected = true;
             user()->bag.AddItem(ItemID::Normal_Chest, 1);
         },
         [&] { return std::pair(chest()->isCollected, user()->bag.GetItemCount(ItemID::Normal_Chest) == 1); }},
        {"a trophy step claimed and paid", SaveFile::Achievement,
         [&] {
             ++trophy()->reciveReward;
             user()->diamond += 50;
         },
         [&] { return std::pair(trophy()->reciveReward == 1, user()->diamond == 50); }},
        {"a daily gift claimed and paid", SaveFile::Daily,
         [&] {
             gift()->hasClaimedRewardToday = true;
             user()->coin += 100;
         },
         [&] { return std::pair(gift()->hasClaimedRewardToday, user()->coin == 100); }},
    };
    for (const Case& change : cases) {
        for (const bool kept : {false, true}) {
            data->ClearDataRuntime();
            InChild([&] {
                change.act();
                // Stopped as the journal opens, nothing is committed and both halves must be gone.
                // Stopped as the other file opens, the journal is already complete, so both must
                // be there although that file was not written.
                const std::string killedAt = kept ? PathOf(change.other) : JournalPath();
                const Files::FaultInjection kill([&](WriteStep step, const std::string& path) {
                    if (step == WriteStep::Open && path == killedAt) _exit(0);
                });
                data->SaveDataRuntime();
            });
            // The parent still holds the cleared records, which match its last save, so its quit
            // must write nothing. If it did, it would wipe out what the child left behind.
            Restart();
            EXPECT_EQ(change.halves(), std::pair(kept, kept)) << change.name;
        }
    }
}

TEST_F(SavesTest, AKillAtAnyStepKeepsARecordAndAPreferenceChangedTogetherWhole) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<std::pair<bool, bool>()> halves;  ///< Whether each half of the change is kept.
    };
    constexpr const char* kPityKey = "legend_ball_throwed";
    const std::string energyKey = EnergyManager().dataName;
    const auto user = [] { return &DataManager::InstanceUserData(); };
    const std::vector<Case> cases = {
        {"a legend caught and its pity count cleared",
         [&] {
             CatchRules rules;
             rules.BeginCatch(20, 1, MonsterCatchRateConfig::Get());
             ASSERT_TRUE(rules.Throw(BallLevel::Epic));
             user()->AddMonster(StarterID::Fire, 20);
         },
         [&] { return std::pair(Prefs::GetInt(kPityKey) == 0, user()->UnlockedMonstersCount() == 1); }},
        {"an energy point earned and its timer moved on",
         [&] {
             user()->AddEnergyByNaturalCountDown(1);
             EnergyManager::TimeData().SetTimeComplete(energyKey, DateTime(2030, 1, 10, 0, 15, 0));
         },
         [&] { return std::pair(user()->currentEnergyCount == 11, Prefs::HasKey(energyKey)); }},
        {"a purchase granted and counted",
         [&] {
             user()->diamond += 500;
             DataManager::InstanceUserOffer().moneySpent += 4.99f;
             DataManager::SaveUserOffer();
         },
         [&] { return std::pair(user()->diamond == 500, DataManager::InstanceUserOffer().moneySpent > 4); }},
    };
    for (const Case& change : cases) {
        // The number of write steps depends on the change and on when the preferences are written,
        // so the loop has no fixed end. It goes on until a child runs through without being
        // killed.
        for (int killAt = 0;; ++killAt) {
            // An earlier round may have kept its change, so both stores are put back and written
            // out here. The figures checked later build on this state: energy goes from 10 to 11,
            // and the pity count from 5 to 0.
            data->ClearDataRuntime();
            user()->currentEnergyCount = 10;
            DataManager::InstanceOtherDataRuntime().tutCatch = true;
            Prefs::SetInt(kPityKey, 5);
            Prefs::DeleteKey(energyKey);
            DataManager::InstanceUserOffer() = {};
            DataManager::SaveUserOffer();
            data->SaveDataRuntime();
            Prefs::Save();
            const bool killed = KilledInChild([&] {
                change.act();
                int step = 0;
                // Set up only after the change has been made, so that step 0 is the first write
                // after it and not one made by the change itself.
                const Files::FaultInjection kill([&](auto, auto&) {
                    if (step++ == killAt) _exit(0);
                });
                // Long enough for the preference store to want its file written.
                runtime->Run(2);
                data->SaveDataRuntime();
            });
            Restart();
            const auto [first, second] = change.halves();
            EXPECT_EQ(first, second) << change.name << ", killed at write step " << killAt;
            if (!killed) {
                // Equal halves could also mean that nothing is ever saved. The round without a
                // kill rules that out by asking for the change itself.
                EXPECT_TRUE(first) << change.name;
                break;
            }
        }
    }
}

TEST_F(SavesTest, AKillDuringASaveOrAResetThatSpansFramesKeepsTheOldProfileOrTheNew) {
    Play(2);
    const Texts next = InMemory();
    // Records that were never loaded hold the defaults, which is what a reset has to leave for the
    // next start.
    SavedRecords blank;
    Texts fresh;
    for (const SaveFile file : kSaveFiles) fresh.push_back(blank.TextOf(file));
    struct Case {
        const char* name;
        std::function<void()> start;
        // A reference, so it has to name texts that outlive the list, as `next` and `fresh` do.
        const Texts& after;
    };
    const std::vector<Case> cases = {{"a save a file a frame",
                                      [&] {
                                          Play(2);
                                          data->CoSaveDataRuntime();
                                      },
                                      next},
                                     {"a reset", [&] { data->CoClearDataRuntime(); }, fresh}};
    for (const Case& change : cases) {
        // Runs from 0 to 7 frames. With 0 the child dies before any frame has run, so the old
        // profile stays; from the first frame on the whole change must be kept, even though most
        // files are still to come.
        for (int frames = 0; frames <= static_cast<int>(kSaveFiles.size()); ++frames) {
            Play(1);
            data->SaveDataRuntime();
            const Texts old = InMemory();
            InChild([&] {
                change.start();
                for (int frame = 0; frame < frames; ++frame) runtime->Step();
                _exit(0);
            });
            EXPECT_EQ(Loaded(), frames == 0 ? old : change.after) << change.name << ", cut after " << frames;
        }
    }
}

TEST_F(SavesTest, ATornJournalIsDroppedAndThePreviousSaveLoads) {
    Play(2);
    const Texts next = InMemory();
    Play(1);
    data->SaveDataRuntime();
    const Texts old = InMemory();
    InChild([&] {
        Play(2);
        // Ends the child at the first step on any path but the journal's. That leaves a complete
        // journal with mark 2 beside files that still hold mark 1.
        const Files::FaultInjection kill([&](WriteStep, const std::string& path) {
            if (path != JournalPath()) _exit(0);
        });
        data->SaveDataRuntime();
    });
    const std::string whole = Files::Read(JournalPath()).value();
    std::string flipped = whole;
    // Changes one bit and keeps the length, so a check of the size alone would accept this
    // journal.
    flipped[flipped.size() / 2] ^= 0x20;
    for (const std::string& torn : {whole.substr(0, whole.size() - 1), whole.substr(0, whole.size() / 2),
                                    whole.substr(0, 10), std::string(), flipped}) {
        // `Loaded` reads a copy, so the folder keeps its files with mark 1 and only the journal
        // changes from round to round.
        Files::WriteAtomic(JournalPath(), torn);
        Log::Capture log;
        EXPECT_EQ(Loaded(), old) << torn.size() << " bytes";
        EXPECT_THAT(log.TakeWarnings(), SizeIs(1));
    }
    Files::WriteAtomic(JournalPath(), whole);
    // The parent's records still equal its last save, so the quit leaves the journal alone. The
    // start then replays it into memory and files and removes it.
    Restart();
    EXPECT_EQ(InMemory(), next);
    EXPECT_EQ(OnDisk(), next);
    EXPECT_FALSE(Files::Exists(JournalPath()));
}

TEST_F(SavesTest, AFolderThatCannotBeWrittenOnlyWarns) {
    // This works because nothing has been saved yet: a rename could not put a file over an
    // existing folder. Paths below `DT` can then no longer be opened.
    Files::WriteAtomic(folder / "DT", "a file in the folder's place");
    Log::Capture log;
    Play(1);
    LoseFocus();
    EXPECT_THAT(log.TakeWarnings(), SizeIs(1));
    // A failed save must also be closed off, or the manager would look busy and hold up later
    // saves.
    EXPECT_FALSE(data->IsSaving());
}

TEST_F(SavesTest, ADamagedFileIsLoggedKeptAndCostsNoOtherRecord) {
    const std::string whole = Zlib::Compress(R"({"coin":5})");
    // Covers an empty file, a cut one, one that is not compressed, one too large as it is, a small
    // one that unpacks to over 9 MB, and two with JSON of the wrong kind. Spaces after `{}` are
    // valid JSON, so in the fifth case only the size can be the reason to refuse it. In the last,
    // `coin` is readable, yet the whole record has to fall back to its defaults.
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
        // Ends the game first, so that its quit writes mark 3 into the files before the damage is
        // laid over one of them. Left to `Restart`, that quit would come after the damage.
        runtime.reset();
        Files::WriteAtomic(PathOf(SaveFile::User), bytes);

        Log::Capture log;
        Restart();
        EXPECT_EQ(InMemory(), expected);
        EXPECT_THAT(log.TakeWarnings(), SizeIs(1));
        EXPECT_THAT(log.TakeErrors(), SizeIs(0));
        // Compared inside `EXPECT_TRUE`, so a mismatch does not print megabytes of data. The
        // damaged file stays in place after the start, and the `.bad` copy must hold this round's
        // bytes, not those of an earlier one.
        EXPECT_TRUE(Files::Read(PathOf(SaveFile::User)) == bytes);
        EXPECT_TRUE(Files::Read(PathOf(SaveFile::User) + ".bad") == bytes);
    }
}

TEST_F(SavesTest, TheOtherRecordIsWrittenOnlyWhenItDiffers) {
    // Atomic because the hook may run on the thread that does the writing. Counting only the
    // `Open` step makes one write of the file count once.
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
    // Played after the request but within the same frame, so it belongs to the save: the records
    // are taken at the end of the frame, not at the call.
    Play(1);
    const Texts atFrameEnd = InMemory();
    runtime->Step();
    Play(2);
    // This request must not lead to a second write: the disk is expected to stay at mark 1, and
    // mark 2 waits for a later save.
    data->SaveDataRuntimeAsync();
    runtime->Run(0.1f);
    EXPECT_EQ(OnDisk(), atFrameEnd);
    EXPECT_FALSE(data->IsSaving());
}

TEST_F(SavesTest, ChangesDuringAWorkerSaveReachTheDiskOnQuit) {
    std::promise<void> release;
    // Each write step waits at the same gate, hence the shared future, which can be waited on many
    // times. The save stays unfinished until `release` is set.
    const Files::FaultInjection slowDisk([gate = release.get_future().share()](auto, auto&) { gate.wait(); });
    Play(1);
    data->SaveDataRuntimeAsync();
    runtime->Step();

    Play(2);
    const Texts latest = InMemory();
    EXPECT_TRUE(data->IsSaving());
    // Has to come before the quit, which would otherwise wait for a write that cannot end.
    release.set_value();
    LoseFocus();
    runtime.reset();
    EXPECT_EQ(OnDisk(), latest);
}

// Five frames must pass while the first write still hangs. Had one of them waited, the two seconds
// would be over, the save done, and `IsSaving` false.
TEST_F(SavesTest, OutOfPaceNoFrameWaitsForAWorkerSaveThatTheDiskHoldsUp) {
    data->savesKeepPace = false;
    std::promise<void> release;
    // The disk gives way by itself in the end, so that a frame that waits for it fails the test instead of hanging.
    const auto givesWay = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    const Files::FaultInjection slowDisk(
        [gate = release.get_future().share(), givesWay](auto, auto&) { gate.wait_until(givesWay); });
    Play(1);
    const Texts saved = InMemory();
    data->SaveDataRuntimeAsync();
    for (int frame = 0; frame < 5; ++frame) runtime->Step();
    EXPECT_TRUE(data->IsSaving()) << "the frames went on only once the disk was done";

    release.set_value();
    // The worker runs in real time, so no fixed number of frames is sure to see it finish; the
    // frames go on until it has.
    EXPECT_TRUE(StepUntil(*runtime, [&] { return !data->IsSaving(); }));
    EXPECT_EQ(OnDisk(), saved);
}

TEST_F(SavesTest, LosingFocusToAnAdSavesNothing) {
    *DataManager::isAdOnScreen = [] { return true; };
    Play(1);
    LoseFocus();
    // A list of empty texts means that not one of the files exists: neither the start nor the loss
    // of focus has written any.
    EXPECT_EQ(OnDisk(), Texts(kSaveFiles.size()));
}

TEST_F(SavesTest, AResetClearsEveryRecordButNotThePreferencesEvenWhenCutShort) {
    const Texts fresh = InMemory();
    // Seven frames let the reset finish in memory; after two the old records are still there. In
    // both cases the files must be gone after the restart, so the quit must not write the old
    // records back.
    for (const int frames : {7, 2}) {
        Play(1);
        DataManager::PlayerPrefManager::SetMusic(0.25f);
        data->SaveDataRuntime();
        const UserDataRuntime& heldByTheScene = DataManager::InstanceUserData();

        data->CoClearDataRuntime();
        for (int frame = 0; frame < frames; ++frame) runtime->Step();
        EXPECT_EQ(InMemory() == fresh, frames == 7);
        // The scene may still hold a reference to the old record while the reset runs. That record
        // has to stay alive and unchanged even once a fresh one has taken its place.
        EXPECT_EQ(heldByTheScene.coin, 1);

        Restart();
        EXPECT_EQ(OnDisk(), Texts(kSaveFiles.size()));
        EXPECT_EQ(DataManager::PlayerPrefManager::Music(), 0.25f);
    }
}

TEST_F(SavesTest, APositionUnderTheWorldOrFarBeyondItIsForgottenAtTheStart) {
    // A height of -5 is kept and -5.01 is not. Sideways, 900 is kept, while 1e9 and -1e4 are not,
    // and a height of 2000 is too far up. One bad axis discards the whole position: {1e9, 0, 3}
    // starts at zero and does not keep its 3.
    const struct {
        Vec3 saved, started;
    } positions[] = {{{1, -5.01f, 1}, Vec3(0)}, {{2, -5, 2}, {2, -5, 2}}, {{1e9f, 0, 3}, Vec3(0)},
                     {{4, 2e3f, 4}, Vec3(0)},   {{5, 0, -1e4f}, Vec3(0)}, {{-900, 10, 900}, {-900, 10, 900}}};
    for (const auto& position : positions) {
        SCOPED_TRACE(fmt::format("{} {} {}", position.saved.x, position.saved.y, position.saved.z));
        DataManager::InstanceTransformDataRuntime() = {.worldPos = position.saved, .indoorPos = position.saved};
        // The quit writes the position as it is; it is the start that checks it. Both positions
        // are tested with the same values, as they follow the same limits.
        Restart();
        EXPECT_EQ(DataManager::InstanceTransformDataRuntime().worldPos, position.started);
        EXPECT_EQ(DataManager::InstanceTransformDataRuntime().indoorPos, position.started);
    }
}

}  // namespace
}  // namespace wt
