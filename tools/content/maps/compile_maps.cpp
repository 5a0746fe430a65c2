/*
 * Turns the map sources into the files of the output folder. CompileMaps reads the sources, which
 * checks them, and hands each place to a MapWriter. The writer saves the place's layout and
 * gathers what belongs in the shared catalogue, so WriteShared has to come after the last Write.
 */
#include "content/commands.h"
#include "content/files.h"
#include "content/maps/build/layout_builder.h"
#include "content/maps/build/pictures.h"
#include "content/maps/checks/guide.h"
#include "content/maps/map_sources.h"
#include "engine/io/json/record_json.h"
#include "engine/io/storage/compression.h"

namespace wt::content {
namespace {

class MapWriter {
public:
    // Only a reference to the kit is kept, so the kit must outlive the writer. Themes and props
    // enter the catalogue here, before any place is written.
    MapWriter(const Job& job, const MapKit& kit) : folder_(job.outputDir + "/"), kit_(kit) {
        for (const Theme& theme : kit.themes) catalogue_.themes.push_back(theme.data);
        for (const auto& [name, prop] : kit.props) catalogue_.props.push_back(prop.data);
    }

    void Write(const Place& place, const std::vector<Place>& all) {
        switch (place.kind) {
            case PlaceKind::City: return WriteCity(place, all);
            case PlaceKind::Room:
                // Appended in the order of the calls. The sources are sorted by kind and index, so
                // a room's position in the catalogue follows its number.
                catalogue_.rooms.push_back(place.room);
                return WriteRecord(map_files::Room(place.index), BuildRoom(place, kit_));
            case PlaceKind::Arena:
                // Adds 1 or 0: arenas from kFirstTowerArena on are written but not counted.
                catalogue_.arenaCount += place.index < kFirstTowerArena;
                return WriteRecord(map_files::Arena(place.index), BuildOutdoors(place, kit_));
            case PlaceKind::Intro: return WriteRecord(map_files::Intro(place.index), BuildOutdoors(place, kit_));
        }
    }

    void WriteShared(const std::vector<DialogTextConfig>& dialogue) const {
        WriteRecord(map_files::kCatalogue, catalogue_);
        // The dialogue is written as plain JSON, unlike the records, which WriteRecord compresses.
        WriteIfChanged(folder_ + map_files::kDialogue, ToJsonArray(dialogue));
        PaintGroundMottle().SavePng(folder_ + map_files::kGroundTexture);
        PaintPaving().SavePng(folder_ + map_files::kPavingTexture);
    }

private:
    template <class Record>
    void WriteRecord(const std::string& file, const Record& record) const {
        WriteIfChanged(folder_ + file, Zlib::Compress(ToJson(record)));
    }

    void WriteCity(const Place& city, const std::vector<Place>& all) {
        // The reference stays good only until another city is appended, so it must not be kept
        // beyond this call.
        CityData& data = catalogue_.cities.emplace_back(CityData{city.name, city.views, PictureSize(city)});
        for (const NamedPlace& place : city.named) data.places.push_back(place.data);
        for (const PlacedSign& sign : city.signs) data.signs.push_back(sign.data);
        for (const Pointer& pointer : PointersOf(city, all)) data.guide.push_back(pointer.data);
        const MapLayoutDataConfig layout = BuildOutdoors(city, kit_);
        PaintCity(city, kit_, layout).SavePng(folder_ + map_files::Picture(city.index));
        // City 0 gets one file for each starter and none under its plain number. The layout built
        // above, without a starter, then serves only for its picture.
        if (city.index > 0) return WriteRecord(map_files::City(city.index), layout);
        for (const std::string& starter : map_files::kStarters) {
            WriteRecord(map_files::FirstCity(starter), BuildOutdoors(city, kit_, starter));
        }
    }

    const std::string folder_;
    const MapKit& kit_;
    MapCatalogueData catalogue_;
};

}  // namespace

void CompileMaps(const Job& job) {
    // Reading and checking happen in this constructor, so a source that fails does so before any
    // file is written. The sources are also declared before the writer because it refers to their
    // kit.
    const MapSources sources(ReadMapTexts(job.sourceDir));
    MapWriter writer(job, sources.kit);
    for (const Place& place : sources.places) writer.Write(place, sources.places);
    writer.WriteShared(sources.dialogue);
}

}  // namespace wt::content
