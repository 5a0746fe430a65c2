#include "engine/anim/portraits.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/anim/models.h"
#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/render/studio/studio.h"

namespace wt::Portraits {
namespace {

constexpr float kNativeSize = 256;
/// In pixels: a card's portrait on a small phone, and on a large one.
constexpr std::array kCommonSides = {128, 256};
constexpr float kOutlineShare = 0.014f;  // Of the picture's width.
constexpr float kShoulderShare = 0.22f;  // Of the head's height, shown below it.
/// From this many pixels across, the driver's own smoothing of edges looks as good as drawing at twice the size.
constexpr int kSmoothSide = 256;

struct Album {
    /// By model and colours, and framing.
    std::map<std::pair<std::string, Framing>, Sprite> sprites;
};

/// The model's name, followed by the colours that replace its own.
std::string Key(std::string_view model, const std::vector<NamedColor>& colors) {
    std::string key(model);
    for (const auto& [name, color] : colors) key += fmt::format("|{}={:08x}", name, color.Packed());
    return key;
}

std::optional<Bounds> BustOf(const Model& model) {
    const int head = model.FindJoint("head");
    Bounds bust;
    for (const Vertex& vertex : model.mesh->vertices) {
        if (vertex.joint == head) bust.Add(vertex.position);
    }
    if (bust.IsEmpty()) return std::nullopt;
    bust.min.y = model.joints[head].pivot.y - bust.Size().y * kShoulderShare;
    bust.min.z = bust.max.z = bust.Center().z;
    return bust;
}

Bitmap Paint(const Model& model, Framing framing, const std::vector<NamedColor>& colors, IVec2 size) {
    return Studio::Photograph(colors.empty() ? model.mesh : model.Recolored(colors),
                              {.size = size,
                               .yaw = 28,
                               .pitch = 10,
                               .margin = 0.04f,
                               .frame = framing == Framing::Bust ? BustOf(model) : std::nullopt,
                               .outline = std::max(1.0f, size.x * kOutlineShare),
                               .supersample = size.x >= kSmoothSide ? 1 : 2});
}

}  // namespace

Sprite Get(std::string_view model, Framing framing, const std::vector<NamedColor>& colors) {
    if (!Models::Has(model)) {
        Log::Error("There is no model \"{}\" to take a portrait of", model);
        return {};
    }
    const std::string key = Key(model, colors);
    Sprite& sprite = Runtime::Get<Album>().sprites[{key, framing}];
    if (!sprite) {
        sprite = Sprite::FromPainter(key, Vec2(kNativeSize), [name = std::string(model), framing, colors](IVec2 size) {
            return Paint(*Models::Get(name), framing, colors, size);
        });
    }
    return sprite;
}

void WarmUp(std::string_view model) {
    if (!Models::Has(model)) return Log::Error("There is no model \"{}\" to warm the studio up with", model);
    for (const int side : kCommonSides) Paint(*Models::Get(model), Framing::Whole, {}, IVec2(side));
}

}  // namespace wt::Portraits
