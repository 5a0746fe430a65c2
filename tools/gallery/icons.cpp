/*
 * Paints everything listed under "icons" at one size, with the listed name serving as both sprite
 * and picture name.
 */
#include "engine/io/storage/content.h"
#include "engine/render/pictures/sprite.h"
#include "gallery/gallery.h"

namespace wt::gallery {
namespace {

const IVec2 kIconSize{160, 160};

void PaintIcons(Folder& folder) {
    for (const std::string& name : Content::List("icons"))
        folder.Add(name, [&] { return Sprite(name).ToBitmap(kIconSize); });
}

const Section kIcons("icons", PaintIcons);

}  // namespace
}  // namespace wt::gallery
