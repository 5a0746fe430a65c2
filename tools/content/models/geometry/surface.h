#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "content/models/geometry/outline.h"
#include "engine/render/geometry/bounds.h"

namespace wt::content::models {

struct Corner {
    Vec3 position{0};
    float along = 0;  ///< 0..1 from the bottom of its shape to the top, or from the start of a tube to its end.
    Vec3 normal{0};
    Vec3 color{1};
};

Corner Mix(const Corner& from, const Corner& to, float t);

struct Face {
    std::array<Corner, 3> corners;
    int smoothGroup = 0;  ///< Faces of one group share their normals where they meet.
    int paletteIndex = 0;

    /// Outwards; its length is twice the area.
    Vec3 AreaNormal() const;
};

/// Loose triangles: easy to cut, and welded only when the model is finished.
using Surface = std::vector<Face>;

/// A number that varies evenly across a face.
using Field = std::function<float(const Corner&)>;

Bounds BoundsOf(const Surface& surface);
void Warp(Surface& surface, const std::function<Vec3(Vec3)>& move);
/// Moves the positions; a mirroring matrix keeps the faces pointing outwards.
void Transform(Surface& surface, const Mat4& matrix);
/// Drops faces without area and gives the rest their normals.
void CalculateNormals(Surface& surface, bool faceted);

/// Where the ray first crosses a face from behind (`leaving`) or from the front.
std::optional<Corner> Raycast(const Surface& surface, const Ray& ray, bool leaving);
/// Whether a closed surface holds the point.
bool Encloses(const Surface& surface, Vec3 point);

/// Cuts the faces along `field == level`, takes what lies above out of `surface` and returns it.
Surface SplitOff(Surface& surface, const Field& field, float level);

/// Lays convex polygons of the frame's xy plane onto the faces of `host` that look towards its +z and lie within
/// `depth` of it. The result follows the host face for face, so that it can neither float nor sink.
Surface Project(const std::vector<Polygon>& pieces, const Mat4& frame, const Surface& host, float depth);

}  // namespace wt::content::models
