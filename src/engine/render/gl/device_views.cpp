/*
 * Draws one view of a render queue: solid meshes first with depth writes on, then the sky, then
 * the see-through things, blended and with depth writes off. For each mesh it picks a shader
 * variant, sets the uniforms, binds the copies and draws the triangles once or as instances.
 * DrawView must store viewProjection_ before a mesh is drawn, since DrawMesh reads it. Depth,
 * blend and culling state is set as the passes go and not put back, so each step relies on those
 * before it.
 */
#include <algorithm>
#include <tuple>

#include "engine/render/gl/device.h"
#include "engine/render/gl/shaders.h"

namespace wt::gl {
namespace {

// A mat4 attribute fills four locations, so the poses take 5 to 8, after the mesh's own 0 to 4.
constexpr GLuint kInstanceAttribute = 5;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// A negative determinant means that an odd number of axes is flipped, which reverses the winding
// of triangles. Scale (-1, 1, 1) gives -1 and mirrors; (-1, -1, 1) gives 1 and is only a half
// turn.
bool Mirrors(const Mat4& pose) {
    return glm::determinant(glm::mat3(pose)) < 0;
}

/// One of the two is set.
struct SeeThrough {
    const MeshDraw* mesh = nullptr;
    const FlatDraw* flat = nullptr;

    // Tuples compare from the left: what is always on top comes last, then lower orders come
    // first, then farther things. Distances 9 and 4 become -9 and -4, so the thing at 9 is drawn
    // first.
    auto SortKey() const {
        return mesh ? std::tuple(false, mesh->order, -mesh->distance)
                    : std::tuple(flat->layering.alwaysOnTop, flat->layering.order, -flat->distance);
    }
};

bool CanShareACall(const FlatDraw& a, const FlatDraw& b) {
    return a.mode == b.mode && a.texture == b.texture && a.layering.alwaysOnTop == b.layering.alwaysOnTop;
}

// Indices count from the start of their own draw, so they are shifted by the vertices already
// there: after 4 vertices, index 2 becomes 6.
void Append(FlatDraw& to, const FlatDraw& more) {
    const auto first = static_cast<std::uint32_t>(to.vertices.size());
    to.vertices.insert(to.vertices.end(), more.vertices.begin(), more.vertices.end());
    for (const std::uint32_t index : more.indices) to.indices.push_back(first + index);
}

std::string DefinesFor(const MeshDraw& draw) {
    constexpr std::array kShadings{"#define TOON\n", "#define UNLIT\n", "#define WATER\n"};
    std::string defines = kShadings[static_cast<int>(draw.material.shading)];
    if (!draw.joints.empty()) defines += "#define SKINNED\n#define MAX_JOINTS " + std::to_string(kMaxJoints) + "\n";
    if (!draw.instances.empty()) defines += "#define INSTANCED\n";
    if (draw.material.texture) defines += "#define TEXTURED\n";
    if (!draw.IsSeeThrough()) defines += "#define OPAQUE\n";
    return defines;
}

void SetSurroundings(Program& program, const View& view, bool fogged) {
    const Lighting& light = view.lighting;
    const Fog& fog = view.atmosphere.fog;
    program.Set("uEye", view.orthographic ? Vec4(-view.Forward(), 0) : Vec4(view.position, 1));
    program.Set("uToLight", -Normalized(light.direction));
    program.Set("uLight", light.color.Rgb() * light.intensity);
    program.Set("uShade", light.shade.Rgb() * light.intensity);
    program.Set("uFogColor", fog.color.Rgb());
    // The plane is scaled so that fog runs from 0 to 1: with start 10 and end 30, a point at depth
    // 20 gets 10 * 0.05 = 0.5. Without fog the plane is all zero and so is the result. The lower
    // bound keeps equal start and end from dividing by zero.
    const float perUnit = fog.enabled && fogged ? 1 / std::max(fog.end - fog.start, 0.001f) : 0;
    program.Set("uFogPlane", Vec4(view.Forward(), view.DistanceTo(kZero) - fog.start) * perUnit);
    program.Set("uTime", ShaderTime());
}

void SetSurface(Program& program, const MeshDraw& draw) {
    const Vec4 tint = draw.tint.Rgba();
    program.Set("uWorld", draw.world);
    program.Set("uColor", draw.material.color.Rgba() * glm::min(tint, 1.0f));
    // The part of a tint above 1 turns into a blend towards white: 2 gives 0.5, and 1 or less
    // gives 0.
    program.Set("uFlash", 1.0f - 1.0f / glm::max(Vec3(tint), 1.0f));
    program.Set("uUvScaleOffset", draw.uvScaleOffset);
    program.Set("uRim", draw.material.rim);
    program.Set("uCover", draw.material.blend == Blend::Additive ? 0.0f : 1.0f);
}

// `joints` must not be empty, as the first row is read. Transposing moves the constant last row
// into a fourth column, which the mat3x4 leaves out.
void SetJoints(Program& program, std::span<const Mat4> joints) {
    std::vector<glm::mat3x4> rows;
    for (const Mat4& joint : joints.first(std::min<std::size_t>(joints.size(), kMaxJoints))) {
        rows.emplace_back(glm::transpose(joint));
    }
    glUniformMatrix3x4fv(program.Location("uJoints"), rows.size(), GL_FALSE, &rows[0][0].x);
    program.Set("uLastJoint", rows.size() - 1.0f);
}

}  // namespace

void Device::DrawView(const RenderQueue& queue, bool lowest) {
    viewProjection_ = UpsideDown(queue.view.Matrix());
    glEnable(GL_DEPTH_TEST);
    // The depth clear obeys this mask, so it has to be on first.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);

    // Nearest first, so that hidden pixels are never shaded.
    std::vector<const MeshDraw*> solids;
    for (const MeshDraw& draw : queue.Meshes()) {
        if (!draw.IsSeeThrough()) solids.push_back(&draw);
    }
    std::ranges::stable_sort(solids, {}, &MeshDraw::distance);
    for (const MeshDraw* draw : solids) DrawMesh(*draw, queue.view);

    glDepthMask(GL_FALSE);
    // The sky comes after the solids, so the depth test can reject the pixels that they cover.
    if (queue.view.backdrop == Backdrop::Sky) {
        const float reach = lowest ? SkyReach(queue.view) : 1;
        if (reach > 0) DrawSky(queue.view, reach);
    }
    glEnable(GL_BLEND);
    DrawSeeThrough(queue);
}

void Device::DrawSeeThrough(const RenderQueue& queue) {
    std::vector<SeeThrough> items;
    for (const MeshDraw& draw : queue.Meshes()) {
        if (draw.IsSeeThrough()) items.push_back({.mesh = &draw});
    }
    for (const FlatDraw& draw : queue.Flats()) items.push_back({.flat = &draw});
    std::ranges::stable_sort(items, {}, &SeeThrough::SortKey);

    for (auto item = items.begin(); item != items.end();) {
        if (item->flat) {
            // The run is a copy, so that appending leaves the queue's own draw alone. Only
            // neighbours in the sorted list are joined, which keeps the drawing order.
            FlatDraw run = *item->flat;
            while (++item != items.end() && item->flat && CanShareACall(run, *item->flat)) Append(run, *item->flat);
            // Runs without the depth test sort after every mesh, so the mesh branch below can
            // count on it being on.
            Switch(GL_DEPTH_TEST, !run.layering.alwaysOnTop);
            DrawFlat(run.mode, run.texture, run.vertices, run.indices);
            continue;
        }
        const MeshDraw& draw = *item++->mesh;
        if (draw.material.blend == Blend::Opaque && draw.material.shading != Shading::Water) {
            // A solid thing that fades lays down its depth first, so that its insides do not show.
            glDepthMask(GL_TRUE);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            DrawMesh(draw, queue.view);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDepthMask(GL_FALSE);
        }
        DrawMesh(draw, queue.view);
    }
}

void Device::DrawMesh(const MeshDraw& draw, const View& view) {
    Program& program = resources_.UseProgram(shaders::kMeshVertex, shaders::kMeshFragment, DefinesFor(draw));
    program.Set("uViewProjection", viewProjection_);
    SetSurroundings(program, view, draw.material.fog);
    SetSurface(program, draw);
    if (!draw.joints.empty()) SetJoints(program, draw.joints);
    if (draw.material.texture) resources_.Bind(draw.material.texture);
    resources_.Bind(draw.mesh);
    Switch(GL_CULL_FACE, !draw.material.doubleSided);

    // SubMeshAt runs even when `part` is set, so `subMesh` must be valid either way.
    const SubMesh run = draw.part.value_or(draw.mesh->SubMeshAt(draw.subMesh));
    if (draw.instances.empty()) {
        glFrontFace(Mirrors(draw.world) ? GL_CW : GL_CCW);
        return DrawTriangles(run);
    }
    // A call has a single front face, so mirrored poses are moved to the front and drawn apart
    // from the rest.
    std::vector<Mat4> poses = draw.instances;
    const auto plain = std::ranges::partition(poses, Mirrors);
    DrawInstances(run, {poses.begin(), plain.begin()});
    DrawInstances(run, plain);
}

// The first pose decides the winding for all, so the poses must agree on mirroring. The mesh must
// be bound already, because the attributes are recorded in its vertex array.
void Device::DrawInstances(SubMesh run, std::span<const Mat4> poses) {
    if (poses.empty()) return;
    glFrontFace(Mirrors(poses.front()) ? GL_CW : GL_CCW);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, poses.size_bytes(), poses.data(), GL_STREAM_DRAW);
    for (GLuint column = 0; column < 4; ++column) {
        Attribute(kInstanceAttribute + column, 4, GL_FLOAT, false, sizeof(Mat4), column * sizeof(Vec4));
        glVertexAttribDivisor(kInstanceAttribute + column, 1);
    }
    DrawTriangles(run, static_cast<int>(poses.size()));
    // The vertex array is shared with draws of this mesh that have no instances, so the extra
    // attributes are turned off again.
    for (GLuint column = 0; column < 4; ++column) glDisableVertexAttribArray(kInstanceAttribute + column);
}

}  // namespace wt::gl
