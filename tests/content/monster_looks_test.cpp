#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "engine/anim/models.h"
#include "engine/core/run/runtime.h"
#include "engine/render/studio/studio.h"

// What a player sees of a monster: a small portrait in a card, among forty families of three stages each.
namespace wt {
namespace {

constexpr int kFamilies = 40;
constexpr int kPortraitPixels = 64;
/// Cells a side of the coarse picture in which two portraits are compared: what is left of a monster across a room.
constexpr int kGlancePixels = 12;
/// Cells of the grid along a model's longest side in which two of its pieces count as touching.
constexpr float kGridCells = 100;
/// Metres within which two corners of a mesh are one.
constexpr float kSameSpot = 0.0005f;
/// Cells a side of the square in which two outlines are compared after each is stretched to fill it.
constexpr int kBoxPixels = 32;

std::string Body(int family, int stage) {
    return fmt::format("monsters/{}-{}", family, stage);
}

/// Each monster as the catalogue shows it, fitted to its picture, so that size alone changes nothing.
class MonsterLooks : public testing::Test {
protected:
    static const Bitmap& Portrait(const std::string& name) {
        auto [at, added] = portraits_.try_emplace(name);
        if (added) {
            at->second = Studio::Photograph(Models::GetMesh(name),
                                            {.size = {kPortraitPixels, kPortraitPixels}, .yaw = 30, .pitch = 14});
        }
        return at->second;
    }

    /// Of the pixels that either covers, the share that both cover: 1 for the same outline.
    static float OutlineOverlap(const Bitmap& one, const Bitmap& other) {
        int both = 0, either = 0;
        for (std::size_t i = 0; i < one.pixels.size(); ++i) {
            const bool a = (one.pixels[i] >> 24) > 127, b = (other.pixels[i] >> 24) > 127;
            both += a && b;
            either += a || b;
        }
        return static_cast<float>(both) / static_cast<float>(std::max(either, 1));
    }

    /// The outline stretched to fill a square picture, so that a body drawn only taller, longer or stouter keeps it.
    static Bitmap Boxed(const Bitmap& picture) {
        IVec2 low = picture.Size(), high = {-1, -1};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.At(x, y).a > 0.5f) {
                    low = glm::min(low, IVec2{x, y});
                    high = glm::max(high, IVec2{x, y});
                }
            }
        }
        Bitmap boxed(kBoxPixels, kBoxPixels);
        if (high.x < 0) {
            return boxed;
        }
        const glm::vec2 span = glm::vec2(high - low + 1) / static_cast<float>(kBoxPixels);
        for (int y = 0; y < kBoxPixels; ++y) {
            for (int x = 0; x < kBoxPixels; ++x) {
                const glm::vec2 at = glm::vec2(low) + (glm::vec2(x, y) + 0.5f) * span;
                boxed.Set(x, y, picture.At(static_cast<int>(at.x), static_cast<int>(at.y)));
            }
        }
        return boxed;
    }

    /// 1 when the two blur into the same patches of colour at a glance, 0 when nothing of them agrees.
    static float Likeness(const Bitmap& one, const Bitmap& other) {
        const Bitmap a = one.Resized({kGlancePixels, kGlancePixels}), b = other.Resized({kGlancePixels, kGlancePixels});
        float agree = 0, covered = 0;
        for (int y = 0; y < kGlancePixels; ++y) {
            for (int x = 0; x < kGlancePixels; ++x) {
                const Color p = a.At(x, y), q = b.At(x, y);
                const float colour = glm::length(p.Rgb() - q.Rgb()) / std::sqrt(3.0f);
                agree += std::min(p.a, q.a) * std::max(0.0f, 1 - 3 * colour);
                covered += std::max(p.a, q.a);
            }
        }
        return agree / std::max(covered, 1e-3f);
    }

    Runtime runtime_;
    static inline std::map<std::string, Bitmap> portraits_;
};

/// The share of a model's surface whose colour is a grey between black and white, weighted by area.
float GreyShare(const Mesh& mesh) {
    float grey = 0, total = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const float area = glm::length(glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a.position,
                                                  mesh.vertices[mesh.indices[i + 2]].position - a.position));
        const auto channel = [&](int shift) { return static_cast<float>(a.color >> shift & 255) / 255; };
        const float high = std::max({channel(0), channel(8), channel(16)});
        const float low = std::min({channel(0), channel(8), channel(16)});
        grey += high - low < 0.1f && high > 0.25f && high < 0.85f ? area : 0;
        total += area;
    }
    return grey / std::max(total, 1e-9f);
}

/// Disjoint sets of a mesh's corners.
class Pieces {
public:
    explicit Pieces(std::size_t corners) : parent_(corners) { std::iota(parent_.begin(), parent_.end(), 0); }
    int Root(int i) {
        while (parent_[i] != i) {
            i = parent_[i] = parent_[parent_[i]];
        }
        return i;
    }
    void Join(int a, int b) { parent_[Root(a)] = Root(b); }

private:
    std::vector<int> parent_;
};

/// Pieces of a mesh that no other piece reaches: each run of triangles joined by shared corners is a piece, and two
/// pieces touch when their surfaces pass through one cell of a grid a hundredth of the model's longest side, or two
/// neighbouring cells. Returns the centres of the pieces apart from the largest.
std::vector<Vec3> LoosePieces(const Mesh& mesh) {
    const Bounds bounds = mesh.CalculateBounds();
    const Vec3 size = bounds.Size();
    const float cell = std::max({size.x, size.y, size.z, 1e-3f}) / kGridCells;
    const auto key = [](glm::ivec3 c) { return (static_cast<std::int64_t>(c.x) * 4096 + c.y) * 4096 + c.z; };
    Pieces pieces(mesh.vertices.size());
    // Corners within half a millimetre join, so that faceted shapes, whose faces keep their own corners, stay one
    // piece.
    std::unordered_map<std::int64_t, int> spots, cells;
    const auto mark = [&](std::unordered_map<std::int64_t, int>& where, glm::ivec3 at, int corner) {
        const auto [found, added] = where.try_emplace(key(at), corner);
        if (!added) {
            pieces.Join(corner, found->second);
        }
    };
    for (int i = 0; i < static_cast<int>(mesh.vertices.size()); ++i) {
        mark(spots, glm::round((mesh.vertices[i].position - bounds.min) / kSameSpot), i);
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const int corner = static_cast<int>(mesh.indices[i]);
        pieces.Join(corner, static_cast<int>(mesh.indices[i + 1]));
        pieces.Join(corner, static_cast<int>(mesh.indices[i + 2]));
        // Samples a cell apart: a cell the triangle only grazes is next to a marked one, which the neighbours cover.
        const Vec3 a = mesh.vertices[corner].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                   c = mesh.vertices[mesh.indices[i + 2]].position;
        const float longest = std::max({glm::length(b - a), glm::length(c - a), glm::length(c - b)});
        const int steps = 1 + static_cast<int>(longest / cell);
        for (int u = 0; u <= steps; ++u) {
            for (int v = 0; u + v <= steps; ++v) {
                const Vec3 at =
                    a + (b - a) * (static_cast<float>(u) / steps) + (c - a) * (static_cast<float>(v) / steps);
                mark(cells, glm::floor((at - bounds.min) / cell), corner);
            }
        }
    }
    // Joins go both ways, so each cell looks only at the neighbours that come after it.
    for (const auto& [spot, corner] : cells) {
        for (int dx = 0; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dz = -1; dz <= 1; ++dz) {
                    const bool later = dx > 0 || dy > 0 || (dy == 0 && dz > 0);
                    const auto next = later ? cells.find(spot + key({dx, dy, dz})) : cells.end();
                    if (next != cells.end()) {
                        pieces.Join(corner, next->second);
                    }
                }
            }
        }
    }
    std::map<int, std::pair<int, Vec3>> sizes;  // by root: corners and the sum of their positions
    for (int i = 0; i < static_cast<int>(mesh.vertices.size()); ++i) {
        auto& [count, sum] = sizes[pieces.Root(i)];
        ++count;
        sum += mesh.vertices[i].position;
    }
    const auto largest = std::max_element(sizes.begin(), sizes.end(), [](const auto& one, const auto& other) {
        return one.second.first < other.second.first;
    });
    std::vector<Vec3> loose;
    for (auto piece = sizes.begin(); piece != sizes.end(); ++piece) {
        if (piece != largest) {
            loose.push_back(piece->second.second / static_cast<float>(piece->second.first));
        }
    }
    return loose;
}

TEST(BodyShapes, NoPartFloatsFree) {
    // Scenery is left out: a prop may be a heap of stones, or a flat lawn a city wide.
    const Runtime run;
    for (const std::string& name : Models::List()) {
        const bool body = name.starts_with("monsters/") || name.starts_with("people/") || name.starts_with("mounts/") ||
                          name.starts_with("items/");
        for (const Vec3& at : body ? LoosePieces(*Models::GetMesh(name)) : std::vector<Vec3>{}) {
            const Vec3 cm = at * 100.0f;
            ADD_FAILURE() << fmt::format("{}: a piece floats free about {:.0f}, {:.0f}, {:.0f} cm", name, cm.x, cm.y,
                                         cm.z);
        }
    }
}

TEST(BodyShapes, ASwimmerTrailsItsTail) {
    // A tail that rises from the rump, seen from the front and above in a portrait, reads as the back of a body that
    // dives nose first.
    const Runtime run;
    for (const std::string& name : Models::List()) {
        const ModelPtr model = Models::Get(name);
        const int tail = model->FindJoint("tail");
        if (model->rigName != "swimmer" || tail < 0) continue;
        Vec3 sum{0};
        int count = 0;
        for (const Vertex& vertex : model->mesh->vertices) {
            if (model->joints[vertex.joint].name.starts_with("tail")) {
                sum += vertex.position - model->joints[tail].pivot;
                ++count;
            }
        }
        const Vec3 mean = sum / static_cast<float>(count);
        EXPECT_LT(mean.y, -mean.z) << fmt::format("{}: its tail rises {:.0f} cm and reaches back only {:.0f} cm", name,
                                                  mean.y * 100, -mean.z * 100);
    }
}

TEST(MonsterColours, NoBodyIsGrey) {
    const Runtime run;
    for (int family = 0; family < kFamilies; ++family) {
        for (int stage = 0; stage < 3; ++stage) {
            EXPECT_LT(GreyShare(*Models::GetMesh(Body(family, stage))), 0.25f) << Body(family, stage);
        }
    }
}

TEST_F(MonsterLooks, NoTwoFamiliesLookAlikeAtAGlance) {
    // Pairs of one body plan and a near colour that players have taken for each other, held well apart; any other
    // pair of families only has to stay clear of being one blur of colour.
    const std::map<std::pair<std::string, std::string>, float> bounds = {
        {{"0-1", "39-0"}, 0.4f},  {{"23-0", "37-0"}, 0.4f}, {{"4-0", "6-0"}, 0.4f},
        {{"16-2", "27-1"}, 0.4f}, {{"6-0", "11-0"}, 0.4f},
    };
    for (int family = 0; family < kFamilies; ++family) {
        for (int other = family + 1; other < kFamilies; ++other) {
            for (int stage = 0; stage < 3; ++stage) {
                for (int otherStage = 0; otherStage < 3; ++otherStage) {
                    const std::string one = fmt::format("{}-{}", family, stage);
                    const std::string two = fmt::format("{}-{}", other, otherStage);
                    const auto bound = bounds.find({one, two});
                    EXPECT_LT(Likeness(Portrait("monsters/" + one), Portrait("monsters/" + two)),
                              bound == bounds.end() ? 0.53f : bound->second)
                        << one << " and " << two;
                }
            }
        }
    }
}

TEST_F(MonsterLooks, EachStageChangesTheOutline) {
    // Champions that players have taken for their youths, held well apart; any other stage only has to change enough
    // of its outline, both as drawn and stretched to a square, so that growing only taller, longer or stouter fails.
    const std::map<std::string, float> bounds = {{"monsters/18-2", 0.65f}, {"monsters/14-2", 0.7f},
                                                 {"monsters/34-2", 0.7f},  {"monsters/8-2", 0.7f},
                                                 {"monsters/33-2", 0.7f},  {"monsters/39-2", 0.7f}};
    for (int family = 0; family < kFamilies; ++family) {
        for (int stage = 1; stage < 3; ++stage) {
            const auto found = bounds.find(Body(family, stage));
            const float bound = found == bounds.end() ? 0.8f : found->second;
            const Bitmap &before = Portrait(Body(family, stage - 1)), &after = Portrait(Body(family, stage));
            EXPECT_LT(OutlineOverlap(before, after), bound) << Body(family, stage) << " as drawn";
            EXPECT_LT(OutlineOverlap(Boxed(before), Boxed(after)), bound) << Body(family, stage) << " stretched";
        }
    }
}

}  // namespace
}  // namespace wt
