/*
 * Reads the map texts and builds from them the kit, the places and the dialogue, then checks the
 * result. The constructor runs in a fixed order: props and themes, maps, casts, sorting, planting
 * and last the checks, as later steps work on what earlier ones filled in. TableKeys ties the
 * characters and areas to rows of the tables.
 */
#include "content/maps/map_sources.h"

#include <set>

#include "content/files.h"
#include "content/maps/build/layout_builder.h"
#include "content/maps/build/pictures.h"
#include "content/maps/checks/checks.h"

namespace wt::content {
namespace {

/// The keys of one table's rows.
class TableKeys {
public:
    TableKeys(const MapTexts& texts, std::string_view table) : file_(fmt::format("{}.table", table)) {
        for (const auto& [path, text] : texts) {
            if (!path.ends_with("/" + file_)) continue;
            const Line source = ParseSource(text, path);
            // The first argument of a row is its key, and a key given twice is kept once. If no
            // text matches the table, the set stays empty and every Require fails.
            for (const Line* row : source.Children("row")) keys_.insert(row->Arg(0).Int());
        }
    }

    void Require(int key, const Location& where) const {
        if (!keys_.contains(key)) where.Fail("{} has no row {}", file_, key);
    }

private:
    std::string file_;
    std::set<int> keys_;
};

void CheckTableKeys(const std::vector<Place>& places, const MapTexts& texts) {
    const TableKeys people(texts, "people");
    const TableKeys shops(texts, "shops");
    const TableKeys fishingSpots(texts, "fishing_spots");
    const TableKeys bets(texts, "betting");
    for (const Place& place : places) {
        for (const PlacedCharacter& character : place.characters) {
            const NPCDataConfig& record = character.record;
            // Reports at the cast line if the character has one, otherwise at its place on the
            // map.
            const Location where = character.castAt.value_or(character.where);
            people.Require(record.npcDataConfig.asset_id, where);
            if (record.miniGame == NPCMiniGame::Shop) shops.Require(record.miniGameKey, where);
        }
        for (const PlacedArea& area : place.areas) {
            if (area.Is(SpecialAreaType::Fishing)) fishingSpots.Require(area.record.value3, area.where);
            if (area.Is(SpecialAreaType::RPS)) bets.Require(area.record.value3, area.where);
        }
    }
}

}  // namespace

MapTexts ReadMapTexts(const std::string& sourceDir) {
    MapTexts texts;
    for (std::string_view ending : {".map", ".grid", ".cast", "props.txt", "themes.txt"}) {
        for (const std::string& path : ListFiles(sourceDir + "/maps", ending)) texts[path] = ReadFile(path);
    }
    // The tables are read by fixed names instead of being listed, and are stored under paths that
    // end in the name TableKeys looks for.
    for (std::string_view table : {"people", "shops", "fishing_spots", "betting"}) {
        const std::string path = fmt::format("{}/tables/{}.table", sourceDir, table);
        texts[path] = ReadFile(path);
    }
    return texts;
}

MapSources::MapSources(const MapTexts& texts) {
    const auto forEach = [&](std::string_view ending, const std::function<void(const Line&)>& read) {
        for (const auto& [path, text] : texts) {
            if (!path.ends_with(ending)) continue;
            const Line source = ParseSource(text, path);
            read(source);
            // Runs once the reader is done, so that anything it left unread in the source is
            // refused and not passed over.
            source.RefuseUnread();
        }
    };
    const GridFinder findGrid = [&](const Value& name) {
        for (const auto& [path, text] : texts) {
            // The slash makes the whole file name count: "cave" does not find "bigcave.grid".
            // After the loop Fail must not return, as there is no grid to give back.
            if (path.ends_with("/" + name.Text() + ".grid")) return Grid::Parse(text, path);
        }
        name.Where().Fail("there is no {}.grid", name.Text());
    };

    forEach("props.txt", [&](const Line& source) { ReadKit(source, kit); });
    forEach("themes.txt", [&](const Line& source) { ReadKit(source, kit); });
    // Needs the kit from the two steps above, and fills the places that the casts below are read
    // into.
    forEach(".map", [&](const Line& source) {
        for (const Line& line : source.Children()) places.push_back(ReadPlace(line, kit, findGrid));
    });
    forEach(".cast", [&](const Line& source) {
        for (const Line* line : source.Children("cast")) ReadCast(*line, places, dialogue);
    });
    // The catalogue's order comes from this sort. Being stable, it leaves places of the same kind
    // and number in reading order, so CheckNumbering blames the one read later.
    std::ranges::stable_sort(places, {}, [](const Place& place) { return std::pair(place.kind, place.index); });
    // Comes before Check, so that the colliders are built from the places in their final state.
    for (Place& place : places) PlantBehindBuildings(place, kit);
    Check();
    CheckTableKeys(places, texts);
}

void MapSources::Check() const {
    // What the story fixes comes first: the guiding checks would otherwise report a renamed character as unnamed.
    CheckWorld(places);
    for (const Place& place : places) {
        // Only cities and rooms are walked. Arenas and intros get the checks of CheckWorld alone.
        if (place.kind != PlaceKind::City && place.kind != PlaceKind::Room) continue;
        // Built once for each place and shared by the placement and story checks, which therefore
        // judge the same ground.
        const WalkMap walk(BuildColliders(place, kit));
        CheckPlacement(place, walk);
        CheckWalk(place, places, walk);
        if (place.kind == PlaceKind::City) CheckPlaceLabels(place);
    }
}

}  // namespace wt::content
