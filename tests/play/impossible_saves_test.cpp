// Saves that parse and have the right kinds of values, but values that no play could have written: each must still
// start, keep what it can, and play on with warnings only.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/io/json/record_json.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/saves/record_repair.h"
#include "game/core/data/saves/saved_records.h"
#include "game/core/data/saves/simple_data_save.h"
#include "game/core/flow/gameplay_manager.h"
#include "playtest/driver.h"
#include "playtest/plays/modes/battle.h"
#include "support/temp_folder.h"

namespace wt::playtest {
namespace {

namespace fs = std::filesystem;

/// The values put into a field: each is of the field's kind, and none is one that play would write.
enum class Oddity { MinusOne, Zero, PastTheTables, Huge };
constexpr std::array kOddities = {Oddity::MinusOne, Oddity::Zero, Oddity::PastTheTables, Oddity::Huge};
constexpr std::string_view kOddityNames[] = {"-1", "0", "past the tables", "huge"};
/// Beyond every id and level of the content.
constexpr int kPastTheTables = 1000;

template <class T>
T OddValue(Oddity oddity) {
    switch (oddity) {
        case Oddity::MinusOne: return static_cast<T>(-1);
        case Oddity::Zero: return static_cast<T>(0);
        case Oddity::PastTheTables: return static_cast<T>(kPastTheTables);
        case Oddity::Huge:
            if constexpr (std::is_floating_point_v<T>) return static_cast<T>(1e30);
            return std::numeric_limits<T>::max();
    }
    return T{};
}

/// Dates are saved as the text of a number.
std::string OddText(Oddity oddity) {
    if (oddity == Oddity::Huge) return DateTime(9999, 12, 31).ToBinaryText();
    return std::to_string(OddValue<int>(oddity));
}

/// Walks a record's field list and counts its numbers and texts (most texts are dates), looking into the first entry
/// of each list. It gives an empty list one entry of defaults, so that the fields of every kind of entry are reached;
/// and it gives the oddity to each number or text whose count `pick` chooses.
class Poke {
public:
    Poke(std::function<bool(int leaf)> pick, Oddity oddity) : pick_(std::move(pick)), oddity_(oddity) {}

    template <class T>
    void operator()(std::string_view key, T& value) {
        path_.emplace_back(key);
        Visit(value);
        path_.pop_back();
    }

    template <class T>
    void Visit(T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, Json>) {
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
            if (!pick_(leaves_++)) return;
            if constexpr (std::is_same_v<T, std::string>) {
                value = OddText(oddity_);
            } else if constexpr (std::is_enum_v<T>) {
                value = static_cast<T>(OddValue<std::underlying_type_t<T>>(oddity_));
            } else {
                value = OddValue<T>(oddity_);
            }
            poked_.push_back(fmt::format("{}", fmt::join(path_, ".")));
        } else if constexpr (record_json::List<T>) {
            if constexpr (!std::is_same_v<typename T::value_type, bool>) {
                if constexpr (requires { value.push_back({}); }) {
                    if (value.empty()) value.push_back({});
                }
                if (!value.empty()) Visit(*value.begin());
            }
        } else {
            record_json::VisitFields(value, *this);
        }
    }

    int Leaves() const { return leaves_; }
    const std::vector<std::string>& Poked() const { return poked_; }

private:
    std::function<bool(int)> pick_;
    Oddity oddity_;
    int leaves_ = 0;
    std::vector<std::string> path_;
    std::vector<std::string> poked_;
};

void PokeRecord(SavedRecords& records, SaveFile file, Poke& poke) {
    switch (file) {
        case SaveFile::User: return poke.Visit(*records.user);
        case SaveFile::World: return poke.Visit(*records.world);
        case SaveFile::Transform: return poke.Visit(*records.transform);
        case SaveFile::SpecialArea: return poke.Visit(*records.specialArea);
        case SaveFile::Daily: return poke.Visit(*records.daily);
        case SaveFile::Achievement: return poke.Visit(*records.achievements);
        case SaveFile::Other: return poke.Visit(*records.other);
    }
}

SavedRecords LoadProfile(std::string_view profile, const std::string& dataFolder) {
    InstallProfile(std::string(profile), dataFolder);
    SavedRecords records;
    for (const SaveFile file : kSaveFiles) {
        SimpleDataSave::LoadText(fs::path(dataFolder) / "DT" / FileNameOf(file),
                                 [&](std::string_view json) { records.Replace(file, json); });
    }
    return records;
}

void WriteRecord(SavedRecords& records, SaveFile file, const std::string& dataFolder) {
    const std::string target = fs::path(dataFolder) / "DT" / FileNameOf(file);
    if (!SimpleDataSave::SaveText(records.TextOf(file), target)) throw Failure("cannot write " + target);
}

TEST(ImpossibleSaves, APlayerWhoseMonstersCannotBeKeptStillHasOneToWalkAndFightWith) {
    using Monsters = std::vector<UserMonsterDataRuntime>;
    constexpr int kUnknown = 999;
    const struct {
        std::string_view what;
        Monsters monsters;
        int expectedLevel;
    } cases[] = {
        {"the only monster is of an unknown species", {{.id = kUnknown, .level = 2, .uniqueID = 20}}, 2},
        {"there is no monster", {}, 0},
        {"every species is unknown, the code is taken twice and the level lies past its table",
         {{.id = kUnknown, .level = 1, .uniqueID = 20}, {.id = kUnknown + 1, .level = 5000, .uniqueID = 20}},
         kPastTheTables},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.what);
        TempFolder folder;
        SavedRecords records = LoadProfile("after-tutorial", folder.Path());
        UserDataRuntime& saved = *records.user;
        saved.unlockedMonsters.clear();
        for (const UserMonsterDataRuntime& monster : broken.monsters) saved.unlockedMonsters.push_back(monster);
        saved.monsterLineup = {{.id = kUnknown, .level = 2, .uniqueID = 20}};
        saved.currentMonsterFollow = 20;
        WriteRecord(records, SaveFile::User, folder.Path());

        Driver game({.game = {.dataDir = folder.Path()}});
        game.Boot();
        const UserDataRuntime& user = DataManager::InstanceUserData();
        ASSERT_EQ(user.UnlockedMonstersCount(), 1);
        const UserMonsterDataRuntime& kept = user.unlockedMonsters[0];
        EXPECT_EQ(kept.id, saved.firstMonsterFollow);
        EXPECT_EQ(kept.level, std::min<int>(broken.expectedLevel,
                                            std::ssize(ConfigTables::GetMonsterDataConfig(kept.id).foods) - 1));
        EXPECT_EQ(user.currentMonsterFollow, kept.uniqueID);
        EXPECT_LT(kept.uniqueID, user.uniqueMonsterCode);
        EXPECT_EQ(GameplayManager::Instance()->state, GameplayManager::GameState::BasicMovement);
        EXPECT_TRUE(GameplayManager::Instance()->monster);

        // The trainer a few steps north challenges; the kept monster fights to the end.
        game.GoTo({0, -3});
        EXPECT_NE(Fight(game), BattleResult::None);
        LeaveBattle(game);
        game.Monkey(10);
    }
}

/// The richest ready profile: every mode is open, so random play reaches the most of the records.
constexpr std::string_view kSweptProfile = "all-unlocked";

/// One start of the sweep: in each record, the fields whose count leaves `group` over `groups` get the oddity.
struct SweepCase {
    Oddity oddity;
    int group;
    int groups;
};

/// Writes the case's records into the data folder, and returns the fields that it changed.
std::vector<std::string> WriteCase(const SweepCase& sweep, const std::string& dataFolder) {
    SavedRecords records = LoadProfile(kSweptProfile, dataFolder);
    std::vector<std::string> poked;
    for (const SaveFile file : kSaveFiles) {
        Poke poke([&](int leaf) { return leaf % sweep.groups == sweep.group; }, sweep.oddity);
        PokeRecord(records, file, poke);
        for (const std::string& path : poke.Poked()) poked.push_back(fmt::format("{}:{}", FileNameOf(file), path));
        WriteRecord(records, file, dataFolder);
    }
    return poked;
}

constexpr int kGroups = 64;
constexpr int kShardsPerOddity = 8;

/// The menus of the home screen. Random play begins in each, so that every start opens every screen behind them.
constexpr std::array kMenus = {"Shop",    "Daily", "Achievement", "Packs", "Rebate",
                               "Upgrade", "Bag",   "Tower",       "PvP",   "Event"};
constexpr float kSecondsInEachMenu = 5;
constexpr float kSecondsAfterTheMenus = 10;

/// A wild battle against a weak foe, played to its end, so that the line-up, the monsters and the balls are used.
void FightAWildMonster(Driver& game) {
    constexpr float kMostBattleSeconds = 40;
    constexpr float kSecondsBetweenMoves = 0.5f;
    constexpr float kSecondsToGoHome = 15;
    if (GameplayManager::Instance()->state != GameplayManager::GameState::BasicMovement || !game.CanTap("Joystick")) {
        return;
    }
    StartSparring({.enemies = {{.monster_id = StarterID::Water, .monster_level = 0}}, .wild = true});
    const auto inBattle = [] { return GameplayManager::Instance()->state == GameplayManager::GameState::Battle; };
    for (float waited = 0; waited < kMostBattleSeconds && inBattle(); waited += kSecondsBetweenMoves) {
        MakeBattleMove(game);
        for (const char* leave : {"MonsterWinPanel/Keep", "DefeatedPanel/Home", "BattleScreen/Continue"}) {
            game.TapIfReady(leave);
        }
        game.Wait(kSecondsBetweenMoves);
    }
    game.TryUntil([&] { return game.CanTap("TopPanel/Column/Bag"); }, kSecondsToGoHome);
}

/// About a minute of play: a battle, then random play for a few seconds from each menu of the home screen.
void PlayEveryMenu(Driver& game) {
    constexpr int kMostStepsBack = 3;
    FightAWildMonster(game);
    for (const char* menu : kMenus) {
        const std::string button = fmt::format("TopPanel/Column/{}", menu);
        if (!game.TapIfReady(button)) continue;
        game.Monkey(kSecondsInEachMenu);
        for (int step = 0; step < kMostStepsBack && !game.CanTap(button); ++step) {
            if (!game.TapIfReady("Back") && !game.TapIfReady("Close")) game.Wait(1);
        }
    }
    game.Monkey(kSecondsAfterTheMenus);
}

class ImpossibleSaveSweep : public testing::TestWithParam<std::tuple<Oddity, int>> {};

TEST_P(ImpossibleSaveSweep, StartsAndPlaysWithWarningsOnly) {
    const auto [oddity, shard] = GetParam();
    for (int group = shard; group < kGroups; group += kShardsPerOddity) {
        TempFolder folder;
        const std::vector<std::string> poked = WriteCase({oddity, group, kGroups}, folder.Path());
        SCOPED_TRACE(fmt::format("{} in {}", kOddityNames[static_cast<int>(oddity)], fmt::join(poked, ", ")));
        try {
            Driver game({.game = {.dataDir = folder.Path()}, .seed = static_cast<std::uint64_t>(group + 1)});
            game.Boot();
            PlayEveryMenu(game);
            game.Quit();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, ImpossibleSaveSweep,
                         testing::Combine(testing::ValuesIn(kOddities), testing::Range(0, kShardsPerOddity)));

TEST(ImpossibleSaves, TheSweepReachesTheNumbersInsideTheListsOfEveryRecord) {
    Driver game;  // for the tables
    TempFolder folder;
    SavedRecords records = LoadProfile(kSweptProfile, folder.Path());
    std::vector<std::string> reached;
    for (const SaveFile file : kSaveFiles) {
        Poke every([](int) { return true; }, Oddity::Zero);
        PokeRecord(records, file, every);
        EXPECT_GT(every.Leaves(), 0) << FileNameOf(file);
        reached.insert(reached.end(), every.Poked().begin(), every.Poked().end());
    }
    for (const char* path : {"unlockedMonsters.level", "xmasEventData.shopData.slotHasBuyList",
                             "listDiggingDataRuntime.diggingSiteDatas.X",
                             "listMapDataRuntime.listIndoorDataRuntime.listNpcDataRuntime.timer",
                             "leaderboardDatas.MonsterList.monster_level"}) {
        EXPECT_NE(std::ranges::find(reached, path), reached.end()) << path;
    }
}

TEST(ImpossibleSaves, TheRepairLeavesTheReadyProfilesAsTheyAre) {
    Driver game;  // for the tables
    for (const char* profile : {"after-tutorial", "first-badge", "all-unlocked"}) {
        SCOPED_TRACE(profile);
        TempFolder folder;
        SavedRecords records = LoadProfile(profile, folder.Path());
        std::vector<std::string> before;
        for (const SaveFile file : kSaveFiles) before.push_back(records.TextOf(file));
        RepairRecords(records);
        for (const SaveFile file : kSaveFiles) {
            EXPECT_EQ(records.TextOf(file), before[static_cast<int>(file)]) << FileNameOf(file);
        }
    }
}

}  // namespace
}  // namespace wt::playtest
