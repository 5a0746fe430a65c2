#include "game/monsters/care/bag/bag_map_panel.h"

#include <algorithm>

#include "engine/core/tasks/parallel.h"
#include "engine/render/pictures/shapes.h"
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/monsters/care/bag/pinch_zoom.h"
#include "game/monsters/care/care_context.h"
#include "game/ui/kit/kit.h"
#include "game/world/maps/catalogue/map_catalogue.h"

namespace wt {

using namespace kit;

namespace {

constexpr float kCityPitch = 2800;  // From one city's middle to the next, northwards: far enough that a city shown
                                    // whole has no neighbour in view.
constexpr float kSheetWidth = 1700;
constexpr float kSheetMargin = 620;
constexpr float kTitleRise = 70;   // How far a city's title stands above its plate.
constexpr float kLabelText = 36;   // Readable at the scale that shows a whole city in a narrow window.
constexpr float kLabelInset = 24;  // From the picture's edge to the nearest name, clear of its frame.
constexpr int kLabelTries = 3;
constexpr float kPinSide = 170;
constexpr float kPinHeadRise = 0.11f;  // Of the pin's round head over its picture's middle, in pin sides.
constexpr float kLabelGap = 48;        // From the marker's point to a name moved below it, clear of the brightest glow.
constexpr float kLabelsApart = 16;     // Between two names side by side, so that they do not read as one.
constexpr float kLeastZoom = 0.6f;     // As far as the fingers zoom out, where a whole city fits at that.

/// Canvas units to a world unit, along x and z.
Vec2 MapFactors(int world) {
    static const Vec2 kFactors[] = {{22, 22}, {23, 24}, {15, 18}, {25, 28}, {15, 18}};
    return world >= 0 && world < std::ssize(kFactors) ? kFactors[world] : Vec2(25, 28);
}

int CityCount() {
    return std::ssize(MapCatalogue().cities);
}

Vec2 CityCenter(int world) {
    return {0, (world - (CityCount() - 1) / 2.0f) * kCityPitch};
}

bool HasReached(int world) {
    if (world == 0 || world == DataManager::InstanceTransformDataRuntime().currentWorldID) return true;
    for (const MapDataRuntime& map : DataManager::InstanceWorldDataRuntime().listMapDataRuntime) {
        if (map.id == world) return map.completeIntroMap;
    }
    return false;
}

Vec2 PlateSize(int world) {
    constexpr float kFrame = 64;
    return MapCatalogue().cities[world].pictureSize * MapFactors(world) + kFrame;
}

/// The middle of a city with its title, which a view that shows the city puts in its own middle.
Vec2 CityFocus(int world) {
    return {0, CityCenter(world).y + kTitleRise / 2};
}

/// The cities' extent on the sheet, from its middle, with the last city's title and some sky above it. It is at least
/// as wide as a view of `view` units, so that a wide window shows a whole city, title and all, rather than zooming in
/// until the city fills its width; and it reaches far enough past the first and the last city that such a view at
/// `scale` can show either of them in its middle rather than pinned to its edge, with all the sky on one side.
Area CitiesArea(Vec2 view = Vec2(0), float scale = 1) {
    float halfWidth = view.x / scale / 2;
    for (int world = 0; world < CityCount(); ++world) halfWidth = std::max(halfWidth, PlateSize(world).x / 2);
    const int last = CityCount() - 1;
    const float halfView = view.y / scale / 2;
    return {{-halfWidth, std::min(CityCenter(0).y - PlateSize(0).y / 2, CityFocus(0).y - halfView)},
            {halfWidth, std::max(CityCenter(last).y + PlateSize(last).y / 2 + kTitleRise + theme::kMargin,
                                 CityFocus(last).y + halfView)}};
}

Widget Clouds(Vec2 size) {
    constexpr int kColumns = 3;
    constexpr int kRows = 5;
    const auto puff = [size](int i) {
        const Vec2 cell(i % kColumns - 1 + (i / kColumns % 2 ? 0.15f : -0.15f), i / kColumns - 2);
        const Vec2 at = cell * size / Vec2(kColumns, kRows);
        return Icon(Shapes::Puff(), size.x * 0.52f)
            .Tint(theme::Pale(theme::kInfo, i % 2 ? 0.86f : 0.97f))
            .At(Anchor::Center, at.x, at.y)
            .Bob(10 + i % 4 * 5);
    };
    return Stack(Plate(theme::Pale(theme::kInfo, 0.75f).WithAlpha(0.93f), 0).Fill(), Each(kColumns * kRows, puff),
                 Column(Icon("lock", 170), Caption("Not explored yet", theme::kTextLarge)))
        .Name("Fog")
        .Fill();
}

/// The ground that a city's country shows around its plate: a meadow, a sandy shore, snow.
Color GroundOf(int world) {
    static const Color kGrounds[] = {Color::Hex(0x8FD46E), Color::Hex(0xF2D99A), Color::Hex(0xE3F1F7)};
    return kGrounds[std::clamp(world, 0, static_cast<int>(std::size(kGrounds)) - 1)];
}

/// The country round a city, as far as halfway to the next: its ground, dotted with clumps of trees, bushes or drifts,
/// so that a view taller than the city shows land above and below its plate rather than bare sky.
Widget Country(int world, Vec2 plate) {
    constexpr float kCell = 150;     // Between clumps.
    constexpr float kClump = 170;    // The side of a clump's picture.
    constexpr float kClearing = 30;  // Round the plate, where no clump stands.
    const Vec2 size(kSheetWidth, kCityPitch);
    const Color ground = GroundOf(world);
    const IVec2 cells(size / kCell);
    const auto clump = [=](int i) {
        const IVec2 cell(i % cells.x, i / cells.x);
        // A fixed scatter, so that the land looks the same at each visit.
        const unsigned hash = static_cast<unsigned>(i) * 2654435761u;
        const Vec2 jitter(static_cast<float>(hash % 97) / 97 - 0.5f, static_cast<float>(hash / 97 % 89) / 89 - 0.5f);
        const Vec2 at = (Vec2(cell) + 0.5f + jitter * 0.8f) * kCell - size / 2.0f;
        const bool inClearing = glm::all(glm::lessThan(glm::abs(at), plate / 2.0f + kClearing + kClump / 2));
        if (inClearing) return Widget();
        const float shade = hash % 3 == 0 ? 0.8f : 0.9f;
        return Icon(Shapes::Puff(), kClump * (0.8f + static_cast<float>(hash % 5) * 0.1f))
            .Tint(ground * Color{shade, shade, shade})
            .At(Anchor::Center, at.x, at.y);
    };
    return Plate(ground, 0)
        .Name(fmt::format("Country{}", world))
        .Size(size.x, size.y)
        .At(Anchor::Center, 0, CityCenter(world).y)
        .With(Each(cells.x * cells.y, clump));
}

/// Where a place's name stands on its city's picture, in the picture's units from its middle.
Vec2 LabelHome(int world, const PlaceNameData& place) {
    return MapFactors(world) * Vec2(place.position.x, place.position.z);
}

Widget Labels(int world) {
    const std::vector<PlaceNameData>& places = MapCatalogue().cities[world].places;
    return Stack(Each(std::ssize(places),
                      [&places, world](int i) {
                          const Vec2 at = LabelHome(world, places[i]);
                          return Chip(places[i].label, theme::kInk, kLabelText)
                              .Name(fmt::format("Label{}", i))
                              .At(Anchor::Center, at.x, at.y);
                      }))
        .Name("Labels")
        .Fill();
}

/// Leaves the wheel to the zoom.
class MapScrollView : public ui::ScrollView {
    bool OnWheel(float /*notches*/) override { return true; }
};

}  // namespace

Widget BagMapPanel::City(int world) {
    const CityData& city = MapCatalogue().cities[world];
    const Vec2 size = city.pictureSize * MapFactors(world);
    const Vec2 plate = PlateSize(world);
    return Plate(theme::kInk, 40)
        .Name(fmt::format("City{}", world))
        .Size(plate.x, plate.y)
        .At(Anchor::Center, 0, CityCenter(world).y)
        .With(Plate(theme::kCream, 34).Fill(theme::kOutline))
        .With(Widget("Picture")
                  .Size(size.x, size.y)
                  .Add<ui::RawImage>()
                  .Into(mapInfos[world].mapRoot)
                  .With(Clouds(size).Into(mapInfos[world].mapFog)))
        .With(Ribbon(city.mapName, theme::kOrange).At(Anchor::Top, 0, kTitleRise));
}

/// The names of a city's places, on a layer of their own over its picture, which the marker's glow lies under.
Widget BagMapPanel::Names(int world) {
    const Vec2 size = MapCatalogue().cities[world].pictureSize * MapFactors(world);
    return Widget(fmt::format("Names{}", world))
        .Size(size.x, size.y)
        .At(Anchor::Center, 0, CityCenter(world).y)
        .With(Labels(world).Into(mapInfos[world].labels));
}

Widget BagMapPanel::Layout(Action onClose) {
    mapInfos.resize(CityCount());
    const Widget glow =
        Widget("MarkerGlow").Size(0).At(Anchor::Center).Into(playerGlow).With(Glow(220, theme::kGold).Pulse(0.25f));
    const Widget pin =
        Widget("Marker")
            .Size(0)
            .At(Anchor::Center)
            .Into(playerPos)
            .With(
                Icon("map_pin", kPinSide)
                    .At(Anchor::Center, 0, kPinSide / 2)
                    .Bob()
                    .Into(playerPin)
                    .With(
                        Icon({}, kPinSide * 0.48f).At(Anchor::Center, 0, kPinSide * kPinHeadRise).Into(playerAvatar)));
    const Widget sheet = Stack(Each(CityCount(), [](int world) { return Country(world, PlateSize(world)); }),
                               Each(CityCount(), [this](int world) { return City(world); }), glow,
                               Each(CityCount(), [this](int world) { return Names(world); }), pin)
                             .Name("Sheet")
                             .Size(kSheetWidth, CityCount() * kCityPitch + 2 * kSheetMargin)
                             .Add<PinchZoom>()
                             .Into(mapTramsform);
    const Widget view = Widget("View")
                            .Fill()
                            .Clip()
                            .With(Widget("Content").Size(kSheetWidth).With(sheet))
                            .With(Ring(theme::kInk, theme::kOutline).Radius(0).Fill())
                            .Do([this](Object& object) {
                                auto& scroll = object.Add<MapScrollView>();
                                scroll.horizontal = true;
                                scroll.SetContent(object.Child(0).Get<ui::Rect>());
                                mapTramsform->parentScrollRect = scroll;
                                mapTramsform->shown = CitiesArea();
                            });
    // The view lies under the page's header, so that no city slides under the way back.
    return Page({.title = "Map", .onBack = std::move(onClose), .currencies = false}, view.Grow()).Hidden();
}

void BagMapPanel::SetupMap() {
    LoadPictures();
    for (int world = 0; world < CityCount(); ++world) {
        mapInfos[world].mapFog->SetActive(!HasReached(world));
        mapInfos[world].labels->SetActive(HasReached(world));
    }
    const TransformDataRuntime& place = DataManager::InstanceTransformDataRuntime();
    const int world = place.currentWorldID;
    const Vec2 point = CityCenter(world) + MapFactors(world) * Vec2(place.worldPos.x, place.worldPos.z);
    playerPos->Get<ui::Rect>().SetAnchoredPosition(point);
    playerGlow->Get<ui::Rect>().SetAnchoredPosition(point);
    // The player as they chose to look, in the pin's head.
    playerAvatar->sprite = AssetManager::GetEquipmentAsset(care::User().currentSkinID).Icon();
    PlaceLabels(world);
    // The whole of the player's city, title and all, at the largest scale that the view holds.
    const Vec2 view = mapTramsform->parentScrollRect->Owner().Get<ui::Rect>().Size();
    const Vec2 city = PlateSize(world) + Vec2(0, 2 * kTitleRise);
    // A window too short for a city at the usual least zoom lets the fingers zoom out as far as shows it whole.
    const float whole = std::min({view.x / city.x, view.y / city.y, mapTramsform->maxScale});
    mapTramsform->minScale = std::min(kLeastZoom, whole);
    const float fit = std::max(whole, mapTramsform->minScale);
    mapTramsform->shown = CitiesArea(view, fit);
    mapTramsform->LookAt(CityFocus(world), fit);
}

/// Slides an area sideways by `dx`, as far as the picture, from its middle, allows; returns how far it went.
float Slide(Area& area, float dx, Vec2 picture) {
    const float moved = std::clamp(dx, -picture.x - area.min.x, picture.x - area.max.x);
    area.min.x += moved;
    area.max.x += moved;
    return moved;
}

/// Two names that would touch step apart sideways, each half the way, or one the whole way at the picture's edge.
void SpreadApart(std::vector<Area>& areas, Vec2 picture) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            const Area reach{areas[i].min - kLabelsApart, areas[i].max + kLabelsApart};
            if (!reach.Overlaps(areas[j])) continue;
            Area& left = areas[i].min.x + areas[i].max.x <= areas[j].min.x + areas[j].max.x ? areas[i] : areas[j];
            Area& right = &left == &areas[i] ? areas[j] : areas[i];
            const float need = left.max.x + kLabelsApart - right.min.x;
            const float moved = Slide(right, need / 2, picture);
            Slide(left, moved - need, picture);
        }
    }
}

/// Each name stands on its place, inside the picture. One that the marker's picture would cover moves clear of it:
/// the name of where the player stands goes below the marker's point, where nothing of it is drawn, so that the pin
/// points at the place from above and its name reads below.
void BagMapPanel::PlaceLabels(int world) {
    const std::vector<PlaceNameData>& places = MapCatalogue().cities[world].places;
    const Vec2 picture = mapInfos[world].mapRoot->Owner().Get<ui::Rect>().Size() / 2.0f - kLabelInset;
    // In the picture's units, from its middle, as the labels are.
    const Vec2 point = playerPos->Get<ui::Rect>().AnchoredPosition() - Vec2(0, CityCenter(world).y);
    ui::Rect& avatar = playerPin->Owner().Get<ui::Rect>();
    const Vec2 avatarAt = point + avatar.AnchoredPosition();
    const Area marker{avatarAt + avatar.LocalArea().min, avatarAt + avatar.LocalArea().max};
    std::vector<Area> areas;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Vec2 half = mapInfos[world].labels->Child(i).Get<ui::Rect>().Size() / 2.0f;
        const Vec2 home = glm::clamp(LabelHome(world, places[i]), -picture + half, picture - half);
        areas.push_back({home - half, home + half});
    }
    SpreadApart(areas, picture);
    const auto meetsAnother = [&](const Area& spot, std::size_t self) {
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const Area reach{spot.min - kLabelsApart, spot.max + kLabelsApart};
            if (i != self && reach.Overlaps(areas[i])) return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Vec2 half = (areas[i].max - areas[i].min) / 2.0f;
        if (areas[i].Overlaps(marker)) {
            // Past the marker's picture on the side the name came from, else on the other; each steps on past
            // another name in the way. Below, it hangs under the marker's point.
            const Vec2 middle = (areas[i].min + areas[i].max) / 2.0f;
            const Vec2 over(middle.x, marker.max.y + half.y + kLabelGap / 4);
            const Vec2 under = point - Vec2(0, half.y + kLabelGap);
            const bool fromAbove = middle.y > avatarAt.y;
            const auto free = [&](Vec2 spot) {
                const Area area{spot - half, spot + half};
                return glm::all(glm::lessThanEqual(glm::abs(spot), picture - half)) && !area.Overlaps(marker) &&
                       !meetsAnother(area, i);
            };
            Vec2 chosen = under;
            for (const bool up : {fromAbove, !fromAbove}) {
                const float step = (2 * half.y + kLabelGap / 2) * (up ? 1.0f : -1.0f);
                Vec2 spot = up ? over : under;
                for (int tries = 0; tries < kLabelTries && !free(spot); ++tries) spot.y += step;
                if (free(spot)) {
                    chosen = spot;
                    break;
                }
            }
            areas[i] = {chosen - half, chosen + half};
        }
        mapInfos[world].labels->Child(i).Get<ui::Rect>().SetAnchoredPosition((areas[i].min + areas[i].max) / 2.0f);
    }
}

/// Each takes some 50 ms to decode: side by side, the map opens in the time of one.
void BagMapPanel::LoadPictures() {
    std::vector<int> missing;
    for (int world = 0; world < CityCount(); ++world) {
        if (!mapInfos[world].mapRoot->texture) missing.push_back(world);
    }
    std::vector<TexturePtr> pictures(missing.size());
    ParallelFor(std::ssize(missing), 1, [&](int i) { pictures[i] = Texture::Load(map_files::Picture(missing[i])); });
    for (std::size_t i = 0; i < missing.size(); ++i) mapInfos[missing[i]].mapRoot->texture = std::move(pictures[i]);
}

/// The pictures take some 5 MB each, for a panel that is seldom open.
void BagMapPanel::OnDisable() {
    for (const MapInfo& info : mapInfos) {
        if (info.mapRoot) info.mapRoot->texture.reset();
    }
}

}  // namespace wt
