/*
 * Completes the characters that the map sources have already placed: each block names a city or
 * room, and its lines give a placed character its kind, radii, team, gifts and words. The kind is
 * settled first, because radii, team and speech depend on it. Wild monsters stop after their team,
 * while people go on to looks, gifts and speech. Each spoken text joins one shared dialogue list
 * under a generated key, and the character's record keeps the key. The places must be read
 * beforehand, since casting a character that none of them holds is a fault.
 */
#include "content/maps/source/readers.h"
#include "game/world/characters/walking/meeting_distance.h"

namespace wt::content {
namespace {

// The two counts are one past the highest number allowed: species run from 0 to 39, levels from 0
// to 299.
constexpr int kSpeciesCount = 40;
constexpr int kLevelCount = 300;
constexpr std::size_t kLargestTeam = 5;
// Unlike the counts, this is itself a legal value: `hard` takes 0 to 3.
constexpr int kHardestMode = 3;

/// Trigger radii, where the placement gives none. The kinds that watch a box take their sphere's from the game.
constexpr float kTalkRadius = 1.0f;
// The fallback for the kinds that ReadCharacter does not single out: Dynamic, MonsterNormal and
// TrainerFollow.
constexpr float kWatcherRadius = 1;
constexpr float kChargeRadius = 2;
// Becomes the end radius of whatever kind is cast; the placement has no key to change it.
constexpr float kTamedRadius = 0.5f;

/// In the order of their enumerations.
const std::vector<std::string_view> kKinds = {"Dynamic",       "Static",        "MonsterFollow",
                                              "MonsterNormal", "TrainerFollow", "TrainerNormal"};
// A name's position is cast straight to the enumerator, so "Shop" gives 2. A name added in the
// middle without its enumerator shifts the meaning of those after it.
const std::vector<std::string_view> kOpenings = {"None", "RPS", "Shop", "Sort", "PVP"};
const std::vector<std::string_view> kGifts = {"None",
                                              "Bike",
                                              "Box",
                                              "Egg",
                                              "Ticket_Legend_0",
                                              "Ticket_Legend_1",
                                              "Ticket_Legend_2",
                                              "Badges",
                                              "Box_Rare",
                                              "Egg_Normal_Grass",
                                              "Egg_Normal_Fire",
                                              "Egg_Normal_Water",
                                              "GrapplingHook"};
const std::vector<std::string_view> kMissions = {"None",
                                                 "Complete_fight_tut_1",
                                                 "Intro_bike",
                                                 "Win_gym_leader_1",
                                                 "Win_gym_leader_2",
                                                 "Win_gym_leader_3",
                                                 "Ticket_Legend_0",
                                                 "Ticket_Legend_1",
                                                 "Find_artifact",
                                                 "Tut_bike",
                                                 "Tut_rod",
                                                 "Fishing",
                                                 "Gift_Monster",
                                                 "Ticket_Legend_2",
                                                 "Tut_Egg",
                                                 "BeginJumping",
                                                 "Win_gym_leader_4",
                                                 "Win_gym_leader_5"};

// An absent key gives enumerator 0, which is why the lists passed here start with "None".
template <class Enum>
Enum Choice(const Line& line, std::string_view key, const std::vector<std::string_view>& names) {
    const Value* value = line.Find(key);
    return static_cast<Enum>(value ? value->OneOf(names) : 0);
}

bool IsWild(NPCType type) {
    return type == NPCType::MonsterFollow || type == NPCType::MonsterNormal;
}

bool IsTrainer(NPCType type) {
    return type == NPCType::TrainerFollow || type == NPCType::TrainerNormal;
}

// Decides two things: which gifts a TrainerFollow may hand over, and whether a trainer needs
// `done` lines.
bool IsBox(GiftType gift) {
    return gift == GiftType::Box || gift == GiftType::Box_Rare;
}

// "7:25" is species 7 at level 25. "40:1" fails, as species end at 39, and so does "7", which has
// one part instead of two.
EnemyDataConfig::Monster MonsterOf(const Value& value) {
    const std::vector<Value> parts = value.List(':');
    if (parts.size() != 2) value.Where().Fail("write a monster as SPECIES:LEVEL, not '{}'", value.Text());
    return {parts[0].Int(0, kSpeciesCount - 1), parts[1].Int(0, kLevelCount - 1)};
}

// Team lines add up instead of replacing each other: those without a starter fill the usual team,
// and those with one fill the team of that starter.
void ReadTeams(const Line& line, PlacedCharacter& character) {
    auto& usual = character.record.npcDataConfig.monsters;
    for (const Line* team : line.Children("team")) {
        const Value* starter = team->Find("starter");
        // Called for its check alone, so that a misspelt starter fails here instead of opening a
        // team under a name that is not in the list.
        if (starter) starter->OneOf({map_files::kStarters.begin(), map_files::kStarters.end()});
        auto& monsters = starter ? character.teamByStarter[starter->Text()] : usual;
        for (const Value& monster : team->Args()) monsters.push_back(MonsterOf(monster));
        // Tested after each line on the team so far: two lines of three monsters for the same team
        // fail at the second, with 6 against a limit of 5.
        if (monsters.empty() || monsters.size() > kLargestTeam) team->Fail("a team has 1 to {} monsters", kLargestTeam);
    }
    // Teams by starter do not replace the usual one, which must be there even when each starter
    // has its own.
    if (usual.empty()) line.Fail("a fighter needs a team");
}

/// Each city has an open-air arena and, next to it, one for its rooms.
int UsualArena(const Place& place) {
    // The comparison adds 0 or 1: in world 3 the city's characters get arena 6 and those of its
    // rooms arena 7.
    return place.world * 2 + (place.kind == PlaceKind::Room);
}

// Needs the record's kind to be set, and is not called for wild monsters. What it reads of mission
// and gift decides which lines ReadWords then asks for.
void ReadPerson(const Line& line, NPCDataConfig& record) {
    const NPCType type = record.npcType;
    record.npcDataConfig.name = line.Arg(2).Text();
    record.npcDataConfig.asset_id = line.Field("look").Int(0, 999);
    if (const Value* companion = line.Find("companion")) record.monsterID = companion->Int(0, kSpeciesCount - 1);
    if (type == NPCType::Dynamic || type == NPCType::TrainerFollow) {
        record.missionType = Choice<MissionType>(line, "mission", kMissions);
    }
    if (type == NPCType::Static) record.miniGame = Choice<NPCMiniGame>(line, "opens", kOpenings);
    // The `shop` number is read just for characters that open a shop.
    if (record.miniGame == NPCMiniGame::Shop) record.miniGameKey = line.Int("shop");
    if (!IsTrainer(type)) return;

    const GiftType gift = record.giftType = Choice<GiftType>(line, "gift", kGifts);
    // A TrainerFollow hands over boxes and nothing else; a TrainerNormal anything but Egg and
    // GrapplingHook. IsBox is false for None as well, so the check below has to let None through
    // by itself.
    const bool works =
        type == NPCType::TrainerFollow ? IsBox(gift) : gift != GiftType::Egg && gift != GiftType::GrapplingHook;
    if (gift != GiftType::None && !works) line.Fail("this kind of trainer would never hand over that gift");
    if (record.missionType == MissionType::Gift_Monster) {
        const auto [species, level] = MonsterOf(line.Field("giftMonster"));
        record.monsterGiftId = {species, level};
    }
}

// Counts the opening brackets: "<b>Hi</b>" has two and passes, "<b>Hi" has one and fails.
void CheckTags(const Line& line, const std::string& text) {
    if (std::ranges::count(text, '<') % 2 != 0) line.Fail("tags come in open and close pairs");
}

/// Reads the character's lines into the dialogue, and keeps those of which one may be the last that it says (the
/// whole of a speech's end, or any one of the lines that it picks from when beaten) and those that it says when talked
/// to.
void ReadWords(const Line& line, const std::string& keyStem, PlacedCharacter& character,
               std::vector<DialogTextConfig>& dialogue) {
    // One list serves all the calls of `read`, which empties it first and returns a copy, so the
    // result of one call outlives the next.
    NPCDataConfig& record = character.record;
    std::vector<std::string> said;
    const auto read = [&](std::string_view keyword, std::vector<std::string>& keys) {
        said.clear();
        for (const Line* words : line.Children(keyword)) {
            for (const Value& text : words->Args()) {
                CheckTags(*words, text.Text());
                // The number is the count of keys so far and runs on over several lines of one
                // keyword: character 14 of city 2 with two `lose` texts gets city2_14_lose_0 and
                // city2_14_lose_1.
                keys.push_back(fmt::format("{}_{}_{}", keyStem, keyword, keys.size()));
                dialogue.push_back({keys.back(), text.Text(), ""});
                said.push_back(text.Text());
            }
        }
        if (keys.empty()) line.Fail("this character needs a '{}' line", keyword);
        return said;
    };
    const NPCType type = record.npcType;
    if (type == NPCType::Dynamic) read("tut", record.tutContents);
    character.randomLines = read("random", record.randomContents);
    // Reads the gift that ReadPerson stored, so it must run after it. A trainer with no gift or a
    // box has no `done` lines and closes with what it says when beaten.
    const bool speaksAtTheEnd =
        type == NPCType::Dynamic || (record.giftType != GiftType::None && !IsBox(record.giftType));
    // Only the last text counts as the closing one, as the end of a speech. `read` has failed by
    // now if there was none, so back() has an element.
    if (speaksAtTheEnd) character.closingLines = {read("done", record.doneTutContents).back()};
    if (!IsTrainer(type)) return;
    read("fight", record.fightContents);
    read("win", record.winContents);
    const std::vector<std::string> lose = read("lose", record.loseContents);
    if (!speaksAtTheEnd) character.closingLines = lose;
}

void ReadCharacter(const Line& line, const Place& place, PlacedCharacter& character,
                   std::vector<DialogTextConfig>& dialogue) {
    // The cast location doubles as the mark that a character is done. A second cast would append
    // to its teams and keys.
    if (character.castAt) line.Fail("this character is already cast in line {}", character.castAt->line);
    character.castAt = line.Where();
    NPCDataConfig& record = character.record;
    const NPCType type = record.npcType = static_cast<NPCType>(line.Arg(1).OneOf(kKinds));
    // One number scales all three axes, so testing x below covers the others.
    record.localModelScale = record.npcDataConfig.localModelScale = Vec3(line.Float("scale", 1));
    if (record.localModelScale.x <= 0) line.Fail("a body's scale is above 0");
    // The record's own value is the fallback, so a line without `wait` leaves it as it was.
    record.patrolPathData.waitTime = line.Float("wait", record.patrolPathData.waitTime);
    record.endRadius = kTamedRadius;
    // 0 stands for "not given", as the placement stores 0 when it has no `radius`. A radius
    // written there wins over these defaults.
    if (record.beginRadius == 0) {
        record.beginRadius = type == NPCType::MonsterFollow   ? kChargeRadius
                             : type == NPCType::Static        ? kTalkRadius
                             : type == NPCType::TrainerNormal ? kWaitingTrainerReach
                                                              : kWatcherRadius;
    }

    // Dynamic and Static characters do not fight, so their lines are not asked for a team.
    if (IsWild(type) || IsTrainer(type)) {
        ReadTeams(line, character);
        record.npcDataConfig.arena_id = line.Int("arena", UsualArena(place));
        if (const Value* hard = line.Find("hard")) record.npcDataConfig.hard_mode = hard->Int(0, kHardestMode);
    }
    if (const Value* next = line.Find("next")) character.next = *next;
    // Wild monsters end here: they have no name, look or words to read.
    if (IsWild(type)) {
        record.patrolPathData.disappearTime = line.Float("away", record.patrolPathData.disappearTime);
        return;
    }
    ReadPerson(line, record);
    const std::string_view placeKind = place.kind == PlaceKind::Room ? "room" : "city";
    ReadWords(line, fmt::format("{}{}_{}", placeKind, place.index, record.id), character, dialogue);
}

}  // namespace

// Changes the places in the list directly and appends to `dialogue`. A fault part of the way
// leaves what was already added.
void ReadCast(const Line& line, std::vector<Place>& places, std::vector<DialogTextConfig>& dialogue) {
    // The words stand in the order of PlaceKind's first two values; arenas and intros have no
    // cast.
    const auto kind = static_cast<PlaceKind>(line.Arg(0).OneOf({"city", "room"}));
    const int index = line.Arg(1).Int();
    const auto place =
        std::ranges::find_if(places, [&](const Place& one) { return one.kind == kind && one.index == index; });
    if (place == places.end()) line.Fail("there is no {} {}", line.Arg(0).Text(), index);

    for (const Line* part : line.Children("character")) {
        const int id = part->Arg(0).Int();
        const auto character =
            std::ranges::find(place->characters, id, [](const auto& placed) { return placed.record.id; });
        if (character == place->characters.end()) part->Fail("{} places no character {}", place->where.file, id);
        ReadCharacter(*part, *place, *character, dialogue);
    }
    const std::string_view placeKind = kind == PlaceKind::Room ? "room" : "city";
    for (const Line* part : line.Children("sought")) {
        const std::string& target = part->Arg(0).Text();
        const std::string& text = part->Arg(1).Text();
        CheckTags(*part, text);
        // Room 4 with target 7 gets the key room4_sought_7. The key must be copied into the
        // dialogue before the entry is moved into the map below.
        SoughtLine sought{part->Where(), fmt::format("{}{}_sought_{}", placeKind, index, target), text};
        dialogue.push_back({sought.key, text, ""});
        if (!place->sought.emplace(target, std::move(sought)).second) part->Fail("'{}' is sought twice", target);
    }
}

}  // namespace wt::content
