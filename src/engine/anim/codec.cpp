/*
 * Writes models and rigs as flat byte strings and reads them back. Both directions take a record
 * through the same Fields lists: scalars and packed vertices are copied raw, ranges follow a
 * 32-bit count, and other types go back to Fields. Meshes pass through Pack and Unpack, which
 * trade float coordinates for small integers. A tag leads each string, and a check that fails
 * while decoding throws, so a caller gets a whole record or an exception.
 */
#include "engine/anim/codec.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace wt {
namespace {

constexpr std::uint32_t kModelTag = 0x324D5457;  // "WTM2"
constexpr std::uint32_t kRigTag = 0x31525457;    // "WTR1"
constexpr float kPositionSteps = 32767;
constexpr float kNormalSteps = 127;

// Copied raw, so the order and size of these fields are part of the file format. They fill 16
// bytes with no padding: 4 + 6 + 3 + 1 + 1 + 1.
struct PackedVertex {
    std::uint32_t color;
    std::array<std::int16_t, 3> position;
    std::array<std::int8_t, 3> normal;
    std::uint8_t joint;
    std::uint8_t glow;
    std::uint8_t shine;
};

struct PackedMesh {
    float reach = 0;  ///< The largest coordinate.
    std::vector<PackedVertex> vertices;
    std::vector<std::uint16_t> indices;
};

/// A model's distant version: all that it does not share with the model.
struct PackedDistant {
    std::vector<std::uint8_t> paletteIndices;
    PackedMesh mesh;
};

void Require(bool sound) {
    if (!sound) throw std::runtime_error("a compiled model or rig is damaged or out of date; rebuild the content");
}

// Writer passes const records and Reader mutable ones, so const is dropped before comparing.
template <class T, class Wanted>
concept Is = std::same_as<std::remove_const_t<T>, Wanted>;

/// Lists the fields of each record once, for reading and writing alike.
template <class Stream, class T>
void Fields(Stream& io, T& v) {
    // The order within each list is the order in the file. Adding, removing or moving a field
    // changes the format, so the tags above must change with it. A type that has no line here
    // compiles and contributes no bytes.
    if constexpr (Is<T, PackedMesh>) io(v.reach, v.vertices, v.indices);
    if constexpr (Is<T, PackedDistant>) io(v.paletteIndices, v.mesh);
    if constexpr (Is<T, Joint>) io(v.name, v.parent, v.pivot.x, v.pivot.y, v.pivot.z);
    if constexpr (Is<T, NamedColor>) io(v.name, v.color.r, v.color.g, v.color.b);
    // The mesh and the distant version travel separately in packed form, and the bounds are worked
    // out again on decoding.
    if constexpr (Is<T, Model>) io(v.name, v.joints, v.palette, v.paletteIndices, v.rigName, v.motionScale);
    if constexpr (Is<T, ClipKey>) io(v.seconds, v.value, v.ease);
    if constexpr (Is<T, Track>) io(v.target, v.channel, v.keys);
    if constexpr (Is<T, ClipEvent>) io(v.seconds, v.name, v.value);
    if constexpr (Is<T, Clip>) io(v.name, v.seconds, v.loop, v.tracks, v.events);
    if constexpr (Is<T, BlendPoint>) io(v.value, v.clip);
    if constexpr (Is<T, AnimatorState>) io(v.name, v.points, v.blendParameter);
    if constexpr (Is<T, Transition>) io(v.from, v.to, v.when, v.parameter, v.fadeSeconds);
    if constexpr (Is<T, Rig>) io(v.clips, v.states, v.transitions);
}

template <class T>
concept Raw = std::is_scalar_v<T> || std::same_as<T, PackedVertex>;

struct Writer {
    std::string bytes;

    // The comma fold runs from left to right, which fixes the order in the file; Reader's does the
    // same.
    void operator()(const auto&... values) { (Put(values), ...); }

    template <class T>
    void Put(const T& value) {
        if constexpr (Raw<T>) {
            // Takes the machine's own byte order, so writer and reader have to agree on it.
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            Put(static_cast<std::uint32_t>(value.size()));
            for (const auto& item : value) Put(item);
        } else {
            Fields(*this, value);
        }
    }
};

struct Reader {
    std::string_view bytes;

    void operator()(auto&... values) { (Take(values), ...); }

    std::uint32_t TakeWord() {
        std::uint32_t word = 0;
        Take(word);
        return word;
    }

    template <class T>
    void Take(T& value) {
        if constexpr (Raw<T>) {
            Require(bytes.size() >= sizeof value);
            std::memcpy(&value, bytes.data(), sizeof value);
            bytes.remove_prefix(sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            const std::uint32_t count = TakeWord();
            // Each item takes at least one byte, so a count above the bytes left can only be
            // damage. Checking first keeps a bad count from asking for billions of items.
            Require(count <= bytes.size());
            value.resize(count);
            for (auto& item : value) Take(item);
        } else {
            Fields(*this, value);
        }
    }
};

PackedMesh Pack(const Mesh& mesh) {
    // A reach of at least 1 keeps an empty or flat mesh from dividing by zero. Indices shrink to
    // 16 bits, which covers 65,536 vertices.
    PackedMesh packed{.reach = 1, .indices = {mesh.indices.begin(), mesh.indices.end()}};
    for (const Vertex& vertex : mesh.vertices) {
        for (int axis = 0; axis < 3; ++axis) packed.reach = std::max(packed.reach, std::abs(vertex.position[axis]));
    }
    for (const Vertex& vertex : mesh.vertices) {
        PackedVertex& out = packed.vertices.emplace_back(vertex.color);
        for (int axis = 0; axis < 3; ++axis) {
            // With a reach of 2, a coordinate of 0.5 becomes 0.5 / 2 * 32767, rounded to 8192, and
            // Unpack returns about 0.50002. Dividing by the reach keeps the result within 16 bits.
            out.position[axis] = RoundToInt(vertex.position[axis] / packed.reach * kPositionSteps);
            out.normal[axis] = RoundToInt(vertex.normal[axis] * kNormalSteps);
        }
        out.joint = vertex.joint;
        out.glow = vertex.glow;
        out.shine = vertex.shine;
    }
    return packed;
}

Mesh Unpack(const PackedMesh& packed) {
    Mesh mesh{.indices = {packed.indices.begin(), packed.indices.end()}};
    // Checked here once, so that code walking the triangles can index the vertices without a test
    // of its own.
    Require(std::ranges::all_of(mesh.indices, [&](std::uint32_t index) { return index < packed.vertices.size(); }));
    mesh.vertices.reserve(packed.vertices.size());
    for (const PackedVertex& in : packed.vertices) {
        const Vec3 position = Vec3(in.position[0], in.position[1], in.position[2]) * (packed.reach / kPositionSteps);
        const Vec3 normal = Vec3(in.normal[0], in.normal[1], in.normal[2]) / kNormalSteps;
        // The Vec2 is not packed, so it comes back as 0 whatever it was.
        mesh.vertices.push_back({position, normal, Vec2(0), in.color, in.joint, in.glow, in.shine});
    }
    return mesh;
}

}  // namespace

std::string EncodeModel(const Model& model) {
    // A vector serves as the optional, since Put already writes a count before a range: 0 or 1
    // here.
    std::vector<PackedDistant> distant;  // None or one.
    if (model.distant) distant.push_back({model.distant->paletteIndices, Pack(*model.distant->mesh)});
    Writer write;
    write(kModelTag, model, Pack(*model.mesh), distant);
    return std::move(write.bytes);
}

Model DecodeModel(std::string_view bytes) {
    Reader read{bytes};
    Require(read.TakeWord() == kModelTag);
    Model model;
    PackedMesh packed;
    std::vector<PackedDistant> distant;
    read(model, packed, distant);
    // Recolored reads a palette index for every vertex, and ModelInstance falls back on joint 0,
    // so both must exist.
    Require(model.paletteIndices.size() == packed.vertices.size() && !model.joints.empty() && distant.size() <= 1);
    // Compares before it increments: joint 0 needs a negative parent, and joint 3 one below 3.
    // Walks towards the root therefore end, and a pass in order meets parents before their
    // children.
    for (int index = 0; const Joint& joint : model.joints) Require(joint.parent < index++);
    model.mesh = Share(Unpack(packed));
    model.bounds = model.mesh->CalculateBounds();
    for (PackedDistant& far : distant) {
        Require(far.paletteIndices.size() == far.mesh.vertices.size());
        // Copied while model.distant is still null, so the distant version has none of its own. It
        // keeps the joints, palette, rig name and motion scale; the rest is replaced below.
        Model shape = model;
        shape.paletteIndices = std::move(far.paletteIndices);
        shape.mesh = Share(Unpack(far.mesh));
        shape.bounds = shape.mesh->CalculateBounds();
        model.distant = std::make_shared<const Model>(std::move(shape));
    }
    return model;
}

std::string EncodeRig(const Rig& rig) {
    Writer write;
    write(kRigTag, rig);
    return std::move(write.bytes);
}

Rig DecodeRig(std::string_view bytes) {
    Reader read{bytes};
    Require(read.TakeWord() == kRigTag);
    Rig rig;
    read(rig);
    return rig;
}

std::string ModelFileName(std::string_view model) {
    // One flat folder, so that listing it lists every model.
    std::string flat(model);
    // The model "props/oak" is kept in "models/props+oak.mesh". Models::List turns each plus back
    // into a slash, so a model's name must not contain a plus itself.
    std::ranges::replace(flat, '/', '+');
    return fmt::format("models/{}.mesh", flat);
}

std::string RigFileName(std::string_view rig) {
    return fmt::format("rigs/{}.clips", rig);
}

}  // namespace wt
