/*
 * Draws a fixed table of sprites for the gallery. The section object at the end carries the
 * function that gets a folder, and there each sprite is turned into a bitmap of one common size
 * and saved under the name paired with it.
 */
#include "engine/render/pictures/shapes.h"

#include "gallery/gallery.h"

namespace wt::gallery {
namespace {

const IVec2 kShapeSize{128, 128};

void PaintShapes(Folder& folder) {
    const std::pair<const char*, Sprite> shapes[] = {
        {"glow", Shapes::Glow()},     {"disc", Shapes::Disc()},   {"ring", Shapes::Ring()},
        {"square", Shapes::Square()}, {"star", Shapes::Star()},   {"sparkle", Shapes::Sparkle()},
        {"puff", Shapes::Puff()},     {"drop", Shapes::Drop()},   {"leaf", Shapes::Leaf()},
        {"flame", Shapes::Flame()},   {"bolt", Shapes::Bolt()},   {"snowflake", Shapes::Snowflake()},
        {"bubble", Shapes::Bubble()}, {"heart", Shapes::Heart()}, {"shard", Shapes::Shard()},
        {"streak", Shapes::Streak()}};
    for (const auto& [name, sprite] : shapes) folder.Save(name, sprite.ToBitmap(kShapeSize));
}

const Section kShapes("shapes", PaintShapes);

}  // namespace
}  // namespace wt::gallery
