#pragma once

#include "content/maps/source/place.h"
#include "engine/render/pictures/bitmap.h"

namespace wt::content {

/// Soft warm and cool patches, near white, that repeat without a seam and lie over all ground.
Bitmap PaintGroundMottle();
/// Rounded flagstones, near white, that repeat without a seam.
Bitmap PaintPaving();

/// The world units that a city's picture spans.
Vec2 PictureSize(const Place& city);
/// The town map writes each named place's label on the city's picture: refuses, at its line, a label given twice in
/// the city or one that would stand off the picture.
void CheckPlaceLabels(const Place& city);
/// The city from above, north up, for the bag.
Bitmap PaintCity(const Place& city, const MapKit& kit, const MapLayoutDataConfig& layout);

}  // namespace wt::content
