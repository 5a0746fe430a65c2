/*
 * Checks the real map sources, both by reading them as they are and by spoiling them one place at
 * a time to see that the reader objects. The texts are read from disk once, and the tests build
 * their own `MapSources` from them. Some tests look at the parsed places, signs and dialogue, and
 * others at the layouts built from them. The tests that walk over many records count what they
 * checked, so that an empty loop cannot pass for a good result. The last test needs no sources,
 * and tries walking on a tiny grid of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "content/maps/build/layout_builder.h"
#include "content/maps/checks/walk_map.h"
#include "content/maps/map_sources.h"
#include "engine/io/json/record_json.h"
#include "game/world/characters/walking/meeting_distance.h"

namespace wt::content {
namespace {

// Read on first use and then shared by the tests, so it is const; whoever wants to change a text
// takes a copy.
const MapTexts& RealTexts() {
    static const MapTexts texts = ReadMapTexts(WILDTRAIL_CONTENT_SOURCES);
    return texts;
}

// One edit to the sources and the complaint it should cause. `file` is the end of a path, `text`
// is replaced where it first occurs, and `reason` is a part of the expected message.
struct Damage {
    std::string file;
    std::string text;
    std::string replacement;
    std::string reason;
};

// Applies the edit to a copy of all the texts and returns the reader's complaint. "accepted" means
// that nothing was thrown, and as it holds no file and line it fails the caller's check.
std::string FaultAfter(const Damage& damage) {
    MapTexts texts = RealTexts();
    // Matched by the end of the path, which is why some rows name a folder:
    // "cities/clover_vale.map" and "rooms/clover_vale.map" would both end in the shorter name.
    // Some file has to match, since the result is used without a test for the end.
    const auto file =
        std::ranges::find_if(texts, [&](const auto& entry) { return entry.first.ends_with(damage.file); });
    // If the text is no longer in the file, `find` gives `npos` and `replace` throws
    // `std::out_of_range`. This is outside the `try`, so a row that has gone stale fails the test
    // and is not taken for a refusal.
    file->second.replace(file->second.find(damage.text), damage.text.size(), damage.replacement);
    try {
        const MapSources sources(texts);
    } catch (const SourceError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(MapSources, RefusesEachKindOfBrokenPlaceWithFileAndLine) {
    const std::string vale = "cities/clover_vale.map";
    const std::string quay = "cities/coral_quay.map";
    const std::string pine = "cities/frostpine.map";
    // The rows quote the sources letter by letter, colour tags included, so rewording a line there
    // means changing its row here. A row that adds a line repeats the old text after the new one,
    // as "put rock 0 -23.4" does before "put windmill", and an empty replacement takes the text
    // out.
    const Damage damages[] = {
        {"clover_vale.grid", "TTT", "T?T", "no kind of cell"},
        {vale, "put windmill", "put watermill", "no prop 'watermill'"},
        {vale, "\"West to the farm\"", "\"The farm\"", "start with the way its boards point"},
        {vale, "put windmill", "npc 99 0 -27\n    put windmill", "character 99 is in no cast"},
        {vale, "ball 1 ", "ball 0 ", "id 0 is taken"},
        {vale, "ball 0 -8 0", "ball 0 -6 0", "in this trigger and in that of line"},
        {vale, "ball 0 -8 0", "ball 0 -8 -5", "cannot get here"},
        {"rooms/clover_vale.map", "ball 0 1.7 2.3", "ball 0 2.3 2.3", "by a side wall"},
        {vale, "put windmill", "put rock 0 -23.4\n    put windmill", "between its post and a player"},
        {vale, "-23.4 push=south", "-23.4 push=east", "cannot be pushed out"},
        {vale, "box=-2.5,-25,2.5", "box=-1,-25,2.5", "walk round"},
        {vale, "story 0 1 2 3 6 9 24", "story 0 1 2 3 6 24 9", "against the story's order"},
        {vale, "room=4", "room=10", "no room 10"},
        {vale, "to=1", "to=2", "no road leads back"},
        {vale, "place farm -13.4 -16", "place farm -13.4 -36", "'Farm' would stand off the map"},
        {quay, "\"Beach\"", "\"Pier\"", "'Pier' is on this city's map twice"},
        {quay, "area digging -14 4", "area digging -4 18.6", "cannot be had before it"},
        {quay, "key=0 facing=south", "key=0 facing=north", "land in the water"},
        {pine, "pole landing -7.4 2.4", "", "on each bank"},
        {"clover_vale.cast", "\"Jasmine\"", "\"Jasmin\"", "the story fixes"},
        {"clover_vale.cast", " team ", " team 40:0 ", "40"},
        {"clover_vale.cast", "mission=Ticket_Legend_0", "mission=Tut_rod", "block for ever"},
        {"clover_vale.cast", "look=15", "look=99", "people.table has no row 99"},
        // Two people of the story in one look: the player is sent to Milo and meets a second Mathew.
        {"clover_vale.cast", "\"Milo\" look=18", "\"Milo\" look=0", "Milo looks like Mathew"},
        {"clover_vale.cast", "shop=0", "shop=9", "shops.table has no row 9"},
        {quay, "key=0 facing=south", "key=9 facing=south", "fishing_spots.table has no row 9"},
        {vale, "17.3 id=0 key=0", "17.3 id=0 key=9", "betting.table has no row 9"},
        {vale, "area sort -0.6 17.3", "area sort -0.6 16.9", "south of a stall"},
        {"clover_vale.cast", "look=23 next=2", "look=23", "say where the player goes next"},
        {"clover_vale.cast", "Tut_bike next=gym", "Tut_bike next=gyn", "names no place 'gyn'"},
        {"clover_vale.cast", "next=outside:23", "next=outside:99", "no character 99"},
        {"clover_vale.cast", "Tut_Egg next=24", "Tut_Egg next=14", "do not name hazel"},
        {"clover_vale.cast", "Go <color=#D9480F>west</color> along", "Go <color=#D9480F>east</color> along",
         "not east"},
        {"clover_vale.cast", "then <color=#D9480F>north</color> to", "then <color=#D9480F>south</color> to",
         "not west and then south"},
        {"clover_vale.cast", "stream, then", "stream, then east, then", "more turns than a newcomer"},
        {"clover_vale.cast", "Juno, <color=#D9480F>south</color>", "Juno, <color=#D9480F>north</color>",
         "not north of it"},
        {"clover_vale.cast", "west</color> of the gym, by", "west</color> of the well, by",
         "places the target is west of"},
        {vale, "\"North to Jasmine\"", "\"North to the gym\"", "a wild one says nothing"},
        {vale, "\"North to Jasmine\"", "\"South to Jasmine\"", "not south"},
        {vale, "\"North to Wally\"", "\"North: the farm\"", "not north"},
        {vale, "\"North to Wally\"", "\"North to a pond\"", "one of the city's people or places"},
        {vale, "\"North to Wally\"", "\"North to Wally and the gym\"", "fit in 16 letters"},
        // Talked to again after a quit on the prize, a trainer still names the way on.
        {"clover_vale.cast", "stream. <color=#D9480F>Tilly</color>'s gift", "stream. Wally's gift",
         "words when talked to again (\"Bike's in the stream. Wally's gift is"},
        {"clover_vale.cast", "Ride straight <color=#D9480F>north</color>", "Ride straight <color=#D9480F>west</color>",
         "not west"},
        {vale, "sign 0.6 1.1 \"West to Erik\"", "put signpost 0.6 1.1", "says where it points"},
        // Beside a sign that names someone further on, a speaker says who comes first.
        {"clover_vale.cast", "has an egg! Wally can wait.", "has an egg!",
         "elsewhere than the sign \"North to Wally\""},
        {"frostpine.cast", "Skye</color>'s <color=#D9480F>north</color>, then <color=#D9480F>Jingle</color>",
         "Skye</color>'s <color=#D9480F>north</color>", "elsewhere than the sign \"North to Jingle\""},
        {"clover_vale.cast", "giftMonster=20:5 next=24", "giftMonster=20:5 next=23", "has not opened yet"},
        {vale, "place farm", "place gym", "already a place 'gym'"},
        // What anyone says of the next thing still to do, for one whose own target is done.
        {"clover_vale.cast", "sought 9 \"", "sought 99 \"", "'sought 9'"},
        {"clover_vale.cast", "\"<color=#D9480F>Erik</color> rings", "\"<color=#D9480F>Eric</color> rings",
         "does not name erik"},
        {"clover_vale.cast", "south-west</color> of the <color=#D9480F>village",
         "south-west</color> by the <color=#D9480F>village", "heard anywhere in the city"},
        {"clover_vale.cast", "bell <color=#D9480F>south-west</color>", "bell <color=#D9480F>north-east</color>",
         "not north-east of it"},
        {"coral_quay.cast",
         "sought 27 \"A legend sleeps <color=#D9480F>north</color> of the <color=#D9480F>island</color>",
         "sought 27 \"A legend sleeps by the <color=#D9480F>island</color>", "say which of the city's places"},
        {quay, "start -12 -27.6 next=0", "start -12 -27.6 next=13", "out of sight of the start"},
    };
    for (const Damage& damage : damages) {
        // Both parts must match: a place such as "clover_vale.map:12: " and the reason. A refusal
        // for some other reason therefore fails, even though the sources were refused.
        EXPECT_THAT(FaultAfter(damage), testing::AllOf(testing::ContainsRegex("\\.(map|grid|cast):[0-9]+: "),
                                                       testing::HasSubstr(damage.reason)));
    }
}

TEST(MapSources, TheFirstCitysVersionsDifferOnlyInTeams) {
    const MapSources sources(RealTexts());
    // Sets keep equal layouts once, so their sizes tell how many different versions there are.
    std::set<std::string> whole, withoutTeams;
    for (const std::string& starter : map_files::kStarters) {
        MapLayoutDataConfig layout = BuildOutdoors(sources.places[0], sources.kit, starter);
        whole.insert(ToJson(layout));
        // Emptied only after the full layout has been stored. If anything besides the teams
        // depended on the starter, the stripped texts would still differ and `withoutTeams` would
        // hold more than one.
        for (NPCDataConfig& npc : layout.npcDatas) npc.npcDataConfig.monsters.clear();
        withoutTeams.insert(ToJson(layout));
    }
    EXPECT_GT(whole.size(), 1u);
    EXPECT_EQ(withoutTeams.size(), 1u);
}

// A newcomer follows a signpost's boards as much as its words, so both send them the same way: the boards, along the
// post's +x, point within a slight turn of the way that the words name first.
TEST(MapSources, ASignpostsBoardsPointTheWayItsWordsSay) {
    const MapSources sources(RealTexts());
    // Directions as (east, north), the same axes as the vector made from the yaw below.
    const std::pair<std::string_view, Vec2> ways[] = {
        {"North", {0, 1}}, {"South", {0, -1}}, {"East", {1, 0}}, {"West", {-1, 0}}};
    int signs = 0;
    for (const Place& place : sources.places) {
        for (const PlacedSign& sign : place.signs) {
            // A sign and its post are paired by exactly equal positions, so a post moved even
            // slightly away from its sign is not found.
            const auto post =
                std::ranges::find_if(place.props, [&](const PlacedProp& prop) { return prop.at == sign.At(); });
            ASSERT_NE(post, place.props.end()) << sign.data.text;
            // Only the start of the text counts: "West to Erik" gives (-1, 0), whatever other
            // direction is named later.
            const auto way =
                std::ranges::find_if(ways, [&](const auto& w) { return sign.data.text.starts_with(w.first); });
            ASSERT_NE(way, std::end(ways)) << sign.data.text;
            const float yaw = glm::radians(post->yaw);
            // The post's +x turned by its yaw: 0 degrees points east, 90 south and 180 west. For
            // unit vectors the product is the cosine of the angle between them, so 0.9 allows
            // about 25 degrees either way.
            EXPECT_GT(glm::dot(Vec2(std::cos(yaw), -std::sin(yaw)), way->second), 0.9f) << sign.data.text;
            ++signs;
        }
    }
    EXPECT_GT(signs, 10);
}

/// The name of every stage of each species, by the species' id.
std::map<std::string, int> SpeciesByName() {
    // A table that cannot be opened gives an empty map, which the caller notices by its size.
    std::ifstream table(std::string(WILDTRAIL_CONTENT_SOURCES) + "/tables/monsters.table");
    std::map<std::string, int> species;
    // Holds the id of the latest `row`, and the `stage` lines after it belong to that id. A
    // species with three stages thus gives three names with one id.
    int id = -1;
    for (std::string line; std::getline(table, line);) {
        std::istringstream words(line);
        std::string word, name;
        words >> word;
        if (word == "row") words >> id;
        if (word == "stage" && words >> name) species[name] = id;
    }
    return species;
}

// A newcomer reads a monster's name in someone's words around their fight or gift, or said as theirs or the player's,
// as one that this person has or hands over, so that is the only kind they name there; and a challenger speaks of the
// monster about to come out by its name, as "Zephlin" alone is what the game calls them all and, said of one, reads as
// a kind of its own.
TEST(MapSources, PeopleNameOnlyTheMonstersTheyHaveOrGive) {
    const MapSources sources(RealTexts());
    const std::map<std::string, int> species = SpeciesByName();
    // Without names the search below would find nothing to object to, so the test stops here if
    // the table was not read properly.
    ASSERT_GT(species.size(), 80u);
    std::map<std::string, std::string> texts;
    for (const DialogTextConfig& line : sources.dialogue) texts[line.key] = line.en;
    int lines = 0;
    for (const Place& place : sources.places) {
        for (const PlacedCharacter& character : place.characters) {
            const NPCDataConfig& record = character.record;
            // The ids this person may name: the one in the record, the one given as a gift, and
            // those of the team. Comparing ids and not names lets them speak of any stage of a
            // species they have.
            std::set<int> own{record.monsterID};
            // The gift field counts only for a gift mission; for other missions its content is
            // ignored.
            if (record.missionType == MissionType::Gift_Monster) own.insert(static_cast<int>(record.monsterGiftId.x));
            for (const auto& monster : record.npcDataConfig.monsters) own.insert(monster.monster_id);
            const std::string& who = record.npcDataConfig.name;
            // Pointers to the record's own lists, so that the kind of line can be told below by
            // comparing addresses.
            for (const auto* keys : {&record.randomContents, &record.tutContents, &record.doneTutContents,
                                     &record.fightContents, &record.winContents, &record.loseContents}) {
                for (const std::string& key : *keys) {
                    // `at` throws for a key that has no dialogue, so a missing line fails the
                    // test.
                    const std::string& text = texts.at(key);
                    ++lines;
                    // In these lines any mention of a name counts. In the random and `tutContents`
                    // lines it counts only after "my" or "your", so people may still chat about
                    // monsters that are not theirs.
                    const bool aroundTheirFight = keys != &record.randomContents && keys != &record.tutContents;
                    for (const auto& [name, id] : species) {
                        const bool owned = std::regex_search(text, std::regex("(my|your) " + name, std::regex::icase));
                        // The name itself must appear with its exact capitals, although "My" and
                        // "my" are both accepted in front of it.
                        const bool named = text.find(name) != text.npos && (aroundTheirFight || owned);
                        if (named && !own.contains(id))
                            ADD_FAILURE() << who << " names " << name << ": \"" << text << "\"";
                    }
                    const bool challenge = keys == &record.fightContents;
                    // The lookahead lets the plural through: "Zephlins" is fine, but "my Zephlin"
                    // is reported.
                    if (challenge && std::regex_search(text, std::regex("Zephlin(?!s)")))
                        ADD_FAILURE() << who << " calls their monster a Zephlin: \"" << text << "\"";
                }
            }
        }
    }
    EXPECT_GT(lines, 300);
}

// The layouts hold each waiting trainer's whole reach, in the current format, so that the game reads it as it is.
TEST(MapSources, TheLayoutsHoldEachWaitingTrainersWholeReach) {
    const MapSources sources(RealTexts());
    int trainers = 0;
    // Cities and rooms are built as different layout types, so the lambda takes just the two parts
    // they have in common.
    const auto check = [&](int format, const std::vector<NPCDataConfig>& characters) {
        EXPECT_EQ(format, kLayoutFormat);
        for (const NPCDataConfig& character : characters) {
            // Other kinds of character are skipped and not counted, so the total below stands for
            // waiting trainers alone.
            if (character.npcType != NPCType::TrainerNormal) continue;
            ++trainers;
            EXPECT_EQ(character.beginRadius, kWaitingTrainerReach) << character.npcDataConfig.name;
        }
    };
    for (const Place& place : sources.places) {
        if (place.kind == PlaceKind::City) {
            // Built for the first starter only, so a city's trainers are counted once and not once
            // for each version.
            const MapLayoutDataConfig city = BuildOutdoors(place, sources.kit, map_files::kStarters[0]);
            check(city.format, city.npcDatas);
        } else if (place.kind == PlaceKind::Room) {
            const IndoorLayoutDataConfig room = BuildRoom(place, sources.kit);
            check(room.format, room.npcDatas);
        }
    }
    EXPECT_GT(trainers, 20);
}

TEST(WalkMap, WallsHoldAtCornersAndAGapIsADrop) {
    Place yard;
    // The middle cell is (0, 0) and the top row lies at z = 1. The open cell at the lower right,
    // (1, -1), touches the middle only at a corner, between two blocked cells.
    yard.grid = Grid::Parse("..T\n..T\nTT.\n", "yard.grid");
    std::vector<MapColliderDataConfig> colliders = BuildColliders(yard, {});
    const WalkMap walled(colliders);
    const WalkMap::Reach reach = walled.Flood({0, 0}, {}, {});
    // Reached by way of an open neighbour, which shows that the flood does spread and that the
    // refusal below is not for want of moving.
    EXPECT_TRUE(reach.Has({-1, 1}));
    EXPECT_FALSE(reach.Has({1, -1})) << "cells that meet at a corner are not joined";
    EXPECT_FALSE(reach.drop);

    // Takes away the colliders beyond the top row, whose cells end at z = 1.5. The flood can then
    // leave the grid on that side, which it reports as a drop.
    std::erase_if(colliders, [](const auto& wall) { return wall.center.z > 1.5f; });
    const WalkMap breached(colliders);
    EXPECT_TRUE(breached.Flood({0, 0}, {}, {}).drop);
}

}  // namespace
}  // namespace wt::content
