#include "content/maps/map_sources.h"

#include "content/files.h"
#include "content/maps/build/layout_builder.h"
#include "content/maps/checks/checks.h"

namespace wt::content {

MapTexts ReadMapTexts(const std::string& sourceDir) {
    MapTexts texts;
    for (std::string_view ending : {".map", ".grid", ".cast", "props.txt", "themes.txt"}) {
        for (const std::string& path : ListFiles(sourceDir + "/maps", ending)) texts[path] = ReadFile(path);
    }
    return texts;
}

MapSources::MapSources(const MapTexts& texts) {
    const auto forEach = [&](std::string_view ending, const std::function<void(const Line&)>& read) {
        for (const auto& [path, text] : texts) {
            if (!path.ends_with(ending)) continue;
            const Line source = ParseSource(text, path);
            read(source);
            source.RefuseUnread();
        }
    };
    const GridFinder findGrid = [&](const Value& name) {
        for (const auto& [path, text] : texts) {
            if (path.ends_with("/" + name.Text() + ".grid")) return Grid::Parse(text, path);
        }
        name.Where().Fail("there is no {}.grid", name.Text());
    };

    forEach("props.txt", [&](const Line& source) { ReadKit(source, kit); });
    forEach("themes.txt", [&](const Line& source) { ReadKit(source, kit); });
    forEach(".map", [&](const Line& source) {
        for (const Line& line : source.Children()) places.push_back(ReadPlace(line, kit, findGrid));
    });
    forEach(".cast", [&](const Line& source) {
        for (const Line* line : source.Children("cast")) ReadCast(*line, places, dialogue);
    });
    std::ranges::stable_sort(places, {}, [](const Place& place) { return std::pair(place.kind, place.index); });
    for (Place& place : places) PlantBehindBuildings(place, kit);
    Check();
}

void MapSources::Check() const {
    for (const Place& place : places) {
        if (place.kind != PlaceKind::City && place.kind != PlaceKind::Room) continue;
        const WalkMap walk(BuildColliders(place, kit));
        CheckPlacement(place, walk);
        CheckWalk(place, places, walk);
    }
    CheckWorld(places);
}

}  // namespace wt::content
