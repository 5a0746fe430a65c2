/*
 * Reads the props and themes from which places are built. Props come first, because a theme names
 * its plants and litter by prop and each name is looked up at once.
 */
#include "content/maps/source/readers.h"

namespace wt::content {
namespace {

/// How far a square shadow reaches past its prop, both sides together.
constexpr float kShadowSpread = 1.3f;

PropKind ReadProp(const Line& line) {
    PropKind kind;
    kind.body = static_cast<Body>(line.Arg(1).OneOf({"round", "box", "building", "soft", "floats"}));
    kind.footprint = {line.Arg(2).Float(), line.Arg(3).Float()};
    kind.height = line.Arg(4).Float();
    if (const Value* color = line.Find("map")) kind.mapColor = ColorOf(*color);
    kind.data.key = line.Arg(0).Text();
    // A given shadow is one number for both sides and wins over the body's default. Without it, a
    // 2 by 1 box gets a shadow of 2.7 by 1.4.
    if (line.Has("shadow")) {
        kind.data.shadow = Vec2(line.Float("shadow"));
    } else if (kind.body == Body::Box || kind.body == Body::Building) {
        kind.data.shadow = kind.footprint * kShadowSpread + 0.1f;
        kind.data.roundShadow = false;
    }
    return kind;
}

Theme ReadTheme(const Line& line, const MapKit& kit) {
    // A theme's number is its position in the kit, and Event is the last number allowed.
    if (kit.themes.size() > static_cast<int>(MapLayoutType::Event)) line.Fail("there is no room for another theme");
    Theme theme;
    theme.catalogue = static_cast<MapLayoutType>(kit.themes.size());
    theme.data.name = line.Arg(0).Text();

    const std::vector<const Line*> palettes = line.Children("colors");
    // Colours may be spread over several `colors` lines; the first that has the name supplies it.
    const auto readColor = [&](std::string_view name, Color& color) {
        const auto palette = std::ranges::find_if(palettes, [&](const Line* colors) { return colors->Has(name); });
        if (palette == palettes.end()) line.Fail("the theme lacks the colour '{}'", name);
        color = ColorOf((*palette)->Field(name));
    };
    theme.data.VisitColors(readColor);
    for (std::size_t i = 0; i < theme.data.blooms.size(); ++i)
        theme.data.blooms[i] = ColorOf(line.Child("blooms").Arg(i));

    // A null list means the optional line was left out and gives no names. A line that is present
    // must name a prop, so trees and bushes are never empty, which PlantYard relies on.
    const auto props = [&](const Line* list) {
        std::vector<std::string> names;
        for (const Value& name : list ? list->Args() : std::vector<Value>()) names.push_back(PropName(name, kit));
        if (list && names.empty()) list->Fail("name at least one prop");
        return names;
    };
    theme.trees = props(&line.Child("trees"));
    theme.bushes = props(&line.Child("bushes"));
    theme.rocks = props(&line.Child("rocks"));
    theme.litter = props(line.FindChild("litter"));
    theme.waterside = props(line.FindChild("waterside"));
    return theme;
}

}  // namespace

// Returns the key stored in the kit, so the reference lasts as long as that prop does.
const std::string& PropName(const Value& value, const MapKit& kit) {
    const auto prop = kit.props.find(value.Text());
    if (prop == kit.props.end()) value.Where().Fail("there is no prop '{}'", value.Text());
    return prop->first;
}

void ReadKit(const Line& source, MapKit& kit) {
    for (const Line* line : source.Children("prop")) {
        const std::string& name = line->Arg(0).Text();
        if (!kit.props.emplace(name, ReadProp(*line)).second) line->Fail("there already is a prop '{}'", name);
    }
    for (const Line* line : source.Children("theme")) kit.themes.push_back(ReadTheme(*line, kit));
    source.RefuseUnread();
}

}  // namespace wt::content
