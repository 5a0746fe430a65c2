#include "content/models/model_builder.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <unordered_map>

#include "content/models/assembly.h"
#include "engine/io/storage/files.h"

namespace wt::content::models {
namespace {

constexpr float kUnitsPerCentimetre = 0.01f;
constexpr float kFinestTolerance = 0.06f;
constexpr float kCoarsestTolerance = 60;
constexpr int kDetailSearchSteps = 7;
constexpr float kClipReferenceSize = 0.7f;  // The clips of monsters are written for a body this large, in units.
/// Of its budget, for the distant version of a body; none has fewer than the least, or more than a worthwhile share
/// of the full version's triangles.
constexpr float kDistantShare = 0.4f;
constexpr int kLeastDistantBudget = 200;
constexpr float kDistantWorthwhile = 0.8f;
/// Of the sides that a shape asks for, in the distant version.
constexpr float kDistantSides = 0.6f;

struct FolderRule {
    std::string_view folder;
    int usualTriangles;
    int mostTriangles;
    bool standsOnGround;  ///< Its underside is never seen.
};

constexpr FolderRule kFolderRules[] = {
    {"monsters/", 1500, 2500, false}, {"people/", 1500, 1500, false}, {"mounts/", 1200, 2500, false},
    {"items/", 500, 1500, false},     {"props/", 300, 3000, true},    {"tiles/", 60, 600, true},
};

const FolderRule& RuleFor(const ModelSource& source) {
    for (const FolderRule& rule : kFolderRules) {
        if (source.name.starts_with(rule.folder)) return rule;
    }
    source.where.Fail("a model is in monsters/, people/, mounts/, items/, props/ or tiles/");
}

bool Holds(const Bounds& bounds, Vec3 point) {
    return point.x > bounds.min.x && point.x < bounds.max.x && point.y > bounds.min.y && point.y < bounds.max.y &&
           point.z > bounds.min.z && point.z < bounds.max.z;
}

bool IsBuriedIn(const Face& face, const Piece& solid) {
    const auto& [a, b, c] = face.corners;
    const std::array points = {a.position, b.position, c.position, (a.position + b.position + c.position) / 3.0f};
    return std::ranges::all_of(points, [&](Vec3 point) { return Holds(solid.bounds, point); }) &&
           std::ranges::all_of(points, [&](Vec3 point) { return Encloses(solid.hull, point); });
}

bool LiesOnGround(const Face& face) {
    return face.AreaNormal().y < 0 &&
           std::ranges::all_of(face.corners, [](const Corner& corner) { return std::abs(corner.position.y) < 0.01f; });
}

/// Drops the faces that can never be seen, and returns how many are left. Only solids on the same joint hide a face,
/// as others move away from it.
int DropHiddenFaces(Assembly& assembly, bool standsOnGround) {
    std::size_t left = 0;
    for (Piece& piece : assembly.pieces) {
        if (standsOnGround) std::erase_if(piece.faces, LiesOnGround);
        for (const Piece& other : assembly.pieces) {
            if (&other == &piece || !other.hidesInside || other.joints != piece.joints) continue;
            std::erase_if(piece.faces, [&](const Face& face) { return IsBuriedIn(face, other); });
        }
        left += piece.faces.size();
    }
    return static_cast<int>(left);
}

int BudgetOf(const ModelSource& source) {
    const FolderRule& rule = RuleFor(source);
    const int budget = source.triangleBudget ? source.triangleBudget : rule.usualTriangles;
    if (budget > rule.mostTriangles) source.where.Fail("{} have at most {} triangles", rule.folder, rule.mostTriangles);
    return budget;
}

/// The finest version within the budget. Unless `mustFit`, it may be over the budget at its coarsest, and have a shape
/// that misses its host.
Assembly AssembleWithinBudget(const ModelSource& source, const Library& library, int budget, bool mustFit = true,
                              float sidesShare = 1) {
    const bool standsOnGround = RuleFor(source).standsOnGround && source.rig.empty();

    Assembly best = Assemble(source, library, kCoarsestTolerance, sidesShare);
    const int fewest = DropHiddenFaces(best, standsOnGround);
    if (fewest > budget && mustFit)
        source.where.Fail("{} needs {} triangles at its coarsest, but has a budget of {}", source.name, fewest, budget);
    float fits = kCoarsestTolerance;
    float tooFine = kFinestTolerance;
    for (int step = 0; step < kDetailSearchSteps; ++step) {
        const float tolerance = std::sqrt(fits * tooFine);
        Assembly attempt = Assemble(source, library, tolerance, sidesShare);
        if (DropHiddenFaces(attempt, standsOnGround) > budget) {
            tooFine = tolerance;
        } else {
            fits = tolerance;
            best = std::move(attempt);
        }
    }
    if (best.miss && mustFit) best.miss->Fail("this misses the shape that it should sit on, in {}", source.name);
    return best;
}

/// Undersides and the lowest parts are a little darker, which seats a model even in flat light.
Color Baked(const Corner& corner, const Bounds& whole) {
    const float underside = std::max(-corner.normal.y, 0.0f);
    const float lowness = InverseLerp(whole.min.y + whole.Size().y * 0.4f, whole.min.y, corner.position.y);
    const Vec3 rgb = corner.color * (kOne - Vec3(0.07f, 0.08f, 0.05f) * (underside + lowness * 0.7f));
    return {rgb.x, rgb.y, rgb.z};
}

std::uint64_t WeldKey(const Vertex& vertex, int paletteIndex) {
    std::uint64_t key = vertex.color;
    const auto add = [&](long value) { key = (key ^ key >> 29) * 0x9E3779B97F4A7C15 + value; };
    for (int axis = 0; axis < 3; ++axis) {
        add(std::lround(vertex.position[axis] * 20000));
        add(std::lround(vertex.normal[axis] * 50));
    }
    for (const int value : {+vertex.joint, +vertex.glow, +vertex.shine, paletteIndex}) add(value);
    return key;
}

void Weld(const Assembly& assembly, Model& model) {
    Bounds whole;
    for (const Piece& piece : assembly.pieces) whole.Add(piece.bounds);
    Mesh mesh;
    std::unordered_map<std::uint64_t, std::uint32_t> known;
    for (const Piece& piece : assembly.pieces) {
        for (const Face& face : piece.faces) {
            for (const Corner& corner : face.corners) {
                Vertex vertex{corner.position * kUnitsPerCentimetre, corner.normal};
                vertex.color =
                    (piece.glows ? Color{corner.color.x, corner.color.y, corner.color.z} : Baked(corner, whole))
                        .Packed();
                vertex.joint = piece.JointAt(corner.along);
                vertex.glow = piece.glows ? 255 : 0;
                vertex.shine = piece.shines ? 255 : 0;
                const auto [entry, isNew] = known.try_emplace(WeldKey(vertex, face.paletteIndex), mesh.vertices.size());
                mesh.indices.push_back(entry->second);
                if (!isNew) continue;
                mesh.vertices.push_back(vertex);
                model.paletteIndices.push_back(face.paletteIndex);
            }
        }
    }
    model.bounds = mesh.CalculateBounds();
    model.mesh = Share(std::move(mesh));
}

/// Every monster has a place where blows land and one where its attacks leave.
void AddBattleSockets(Model& model) {
    const int head = std::max(model.FindJoint("head"), 0);
    Bounds face;
    for (const Vertex& vertex : model.mesh->vertices) {
        if (head == 0 || vertex.joint == head) face.Add(vertex.position);
    }
    if (model.FindJoint("hit") < 0) model.joints.push_back({"hit", 0, kUp * (model.bounds.Center().y * 0.85f)});
    if (model.FindJoint("fire") < 0) {
        model.joints.push_back({"fire", head, {0, face.min.y + face.Size().y * 0.3f, face.IsEmpty() ? 0 : face.max.z}});
    }
}

/// A body that moves about the world (a person, a monster) is drawn small as often as large, and then a share of its
/// triangles does: the same shapes with fewer facets, on the same joints.
void AddDistant(const ModelSource& source, const Library& library, int budget, Model& model) {
    const int distantBudget = static_cast<int>(budget * kDistantShare);
    if (source.rig.empty() || distantBudget < kLeastDistantBudget) return;
    const Assembly assembly = AssembleWithinBudget(source, library, distantBudget, false, kDistantSides);
    if (assembly.miss) return;
    const bool sameJoints = std::ranges::equal(assembly.joints, model.joints | std::views::take(assembly.joints.size()),
                                               {}, &Joint::name, &Joint::name);
    if (!sameJoints) source.where.Fail("{} has other joints when built with fewer triangles", source.name);
    Model distant = model;
    distant.paletteIndices.clear();
    Weld(assembly, distant);
    if (distant.mesh->TriangleCount() > model.mesh->TriangleCount() * kDistantWorthwhile) return;
    model.distant = std::make_shared<const Model>(std::move(distant));
}

}  // namespace

Library LoadModelFile(const std::string& contentDir, const std::string& path) {
    return ReadLibrary(ReadSource(path), [&](const Value& name) {
        const std::string library = fmt::format("{}/models/lib/{}.kit", contentDir, name.Text());
        if (!Files::Exists(library)) name.Where().Fail("there is no library {}", library);
        return ReadSource(library);
    });
}

bool IsShipped(const ModelSource& source) {
    return source.name.find('/') != std::string::npos;
}

Model BuildModel(const ModelSource& source, const Library& library) {
    const int budget = BudgetOf(source);
    const Assembly assembly = AssembleWithinBudget(source, library, budget);
    Model model{.name = source.name, .joints = assembly.joints, .palette = assembly.palette, .rigName = source.rig};
    for (Joint& joint : model.joints) joint.pivot *= kUnitsPerCentimetre;
    Weld(assembly, model);
    if (model.bounds.IsEmpty()) source.where.Fail("{} has no shapes", source.name);
    if (source.name.starts_with("monsters/")) {
        AddBattleSockets(model);
        model.motionScale = std::sqrt(model.bounds.max.y / kClipReferenceSize);
    }
    AddDistant(source, library, budget, model);
    return model;
}

}  // namespace wt::content::models
