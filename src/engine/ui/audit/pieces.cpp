#include "engine/ui/audit/pieces.h"

#include <algorithm>

#include "engine/core/run/runtime.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_world.h"
#include "engine/ui/system/canvas.h"
#include "engine/ui/text/text.h"

namespace wt::ui::audit {
namespace {

constexpr float kFaintestText = 0.05f;
constexpr float kFaintestPicture = 0.35f;  // Fainter is a watermark, which text may cross.
constexpr float kFaintestPlate = 0.5f;     // Fainter lets what lies under it show through.
constexpr float kTagReach = 3;             // World units around a world canvas's origin that it may cover.

float AlphaOf(const Element& element) {
    return element.alpha * element.graphic->color.a;
}

Kind KindOf(const Element& element) {
    if (!element.graphic || element.graphic->decoration) return Kind::Other;
    const float alpha = AlphaOf(element);
    // A text with no letters, such as the label of a door, draws nothing.
    if (Text* text = TextOf(element))
        return alpha >= kFaintestText && !text->PlainText().empty() ? Kind::Text : Kind::Other;
    if (const auto* box = dynamic_cast<const Box*>(element.graphic))
        return !box->hollow && alpha >= kFaintestPlate ? Kind::Plate : Kind::Other;
    if (dynamic_cast<const DimLayer*>(element.graphic)) return alpha >= kFaintestPlate ? Kind::Plate : Kind::Other;
    if (const auto* image = dynamic_cast<const Image*>(element.graphic); image && image->sprite) {
        // A sliced picture is a panel; one that fills round like a clock is a gauge behind its count.
        const bool round = image->fill == Fill::Clockwise || image->fill == Fill::Anticlockwise;
        if (image->mode != Image::Mode::Simple || round) return alpha >= kFaintestPlate ? Kind::Plate : Kind::Other;
        // Shapes drawn in code (glows, discs, sparkles) are decoration; named ones are icons and portraits.
        if (image->sprite.Name() != "svg" && alpha >= kFaintestPicture) return Kind::Picture;
    }
    return Kind::Other;
}

/// In the element's own coordinates.
Area LocalShape(const Element& element) {
    if (Text* text = TextOf(element)) return text->InkLocalArea();
    const Area area = element.rect->LocalArea();
    if (const auto* image = dynamic_cast<const Image*>(element.graphic)) return image->PaintedArea(area);
    return area;
}

template <class Project>
Area Bounding(const Area& local, const Mat4& toWorld, Project project) {
    Area area{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = project(Vec3(toWorld * Vec4(corner, 0, 1)));
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

/// The height of a text's letters through `project`, in units of the design.
template <class Project>
float TextUnits(const Element& element, const Mat4& toWorld, Project project) {
    Text& text = *TextOf(element);
    const Vec2 bottom = project(Vec3(toWorld * Vec4(0, 0, 0, 1)));
    const Vec2 top = project(Vec3(toWorld * Vec4(0, text.ShownFontSize(), 0, 1)));
    return glm::length(top - bottom) / DesignScale();
}

template <class Project>
void AddPieces(const Elements& elements, const Mat4& toShown, int label, Project project, std::vector<Piece>& pieces) {
    for (const Element& element : elements) {
        if (!IsShown(element) && label < 0) continue;
        Piece piece{.element = &element, .kind = KindOf(element), .label = label};
        const Mat4 toWorld = toShown * element.rect->Owner().WorldMatrix();
        piece.whole = Bounding(LocalShape(element), toWorld, project);
        piece.area = Intersect(piece.whole, ScreenArea());
        if (element.isClipped && label < 0) piece.area = Intersect(piece.area, element.clip);
        if (piece.area.IsEmpty() || (element.graphic && AlphaOf(element) < kFaintestText)) continue;
        if (piece.kind == Kind::Text) {
            piece.units = TextUnits(element, toWorld, project);
            const Text& text = *TextOf(element);
            piece.rim = (text.outlineWidth + text.shadowDrop) * piece.units * DesignScale();
        }
        piece.index = pieces.size();
        pieces.push_back(piece);
    }
}

}  // namespace

std::string Piece::Name() const {
    return Owner().Path();
}

std::vector<Piece> ScreenPieces(const Elements& elements) {
    std::vector<Piece> pieces;
    AddPieces(
        elements, Mat4(1), -1, [](Vec3 point) { return Vec2(point); }, pieces);
    return pieces;
}

WorldLabels CollectWorldLabels() {
    WorldLabels labels;
    Camera* camera = Camera::Main();
    if (!camera) return labels;
    const RenderQueue queue(camera->ToView());
    std::vector<Mat4> poses;  // From the world to where each canvas is shown.
    for (Drawable* drawable : Runtime::Get<RenderWorld>().Enabled()) {
        auto* canvas = dynamic_cast<WorldCanvas*>(drawable);
        if (!canvas || !IsOnLayers(canvas->Owner(), camera->layerMask)) continue;
        Object& owner = canvas->Owner();
        const std::optional<Mat4> pose = canvas->ShownPose(queue.view);
        if (!pose || !queue.IsVisible(owner.Position(), kTagReach)) continue;
        labels.canvases.push_back(&owner);
        labels.elements.push_back(CollectElements(owner));
        labels.distances.push_back(queue.view.DistanceTo(Vec3((*pose)[3])));
        poses.push_back(*pose * glm::inverse(owner.WorldMatrix()));
    }
    // The pieces point into the lists, which are complete now.
    for (std::size_t i = 0; i < labels.canvases.size(); ++i) {
        const Mat4& toShown = poses[i];
        const auto project = [camera](Vec3 point) { return Vec2(camera->WorldToScreen(point)); };
        AddPieces(labels.elements[i], toShown, static_cast<int>(i), project, labels.pieces);
    }
    return labels;
}

bool IsUnderInterface(const std::vector<Piece>& screen, Vec2 point, bool solidOnly) {
    return std::ranges::any_of(screen, [&](const Piece& piece) {
        if ((piece.kind != Kind::Plate && piece.kind != Kind::Picture) || !Holds(piece.area, {point, point}))
            return false;
        return !solidOnly || (piece.element->takesHits && piece.element->graphic->Blocks(point));
    });
}

}  // namespace wt::ui::audit
