/*
 * Turns the parsed lines of a model into coloured pieces, joints and a palette. Run multiplies a
 * line into its mirrored and repeated copies, RunCopy places one copy and makes its shape, and
 * RunAll goes on to the lines nested in it. What a line hands down travels by value in a Context,
 * while the results gather in one shared Assembly. Order matters: a solid must exist before the
 * decals and bands on it, and later decals lie over earlier ones that they touch.
 */
#include "content/models/assembly.h"

#include <algorithm>
#include <cmath>

#include "content/models/language/shape_words.h"
#include "content/models/placement.h"

namespace wt::content::models {
namespace {

constexpr float kDecalFineness = 0.3f;  // The edge of a decal shows far more than a facet does.
constexpr float kDecalLayerLift = 0.09f;
constexpr int kDeepestNesting = 40;

/// What a line hands down to those nested in it.
struct Context {
    Mat4 frame{1};
    Piece* host = nullptr;
    int joint = 0;
    std::optional<Paint> paint;
    int side = 0;  ///< Under a mirror: 1 as written, -1 reflected.
    float detail = 1;
    int sides = 0;
    bool faceted = false;
    bool glows = false;
    bool shines = false;
    std::optional<Mat4> trim;  ///< Decals keep only what lies below this frame's x axis.
    int depth = 0;
};

Vec3 Moved(const Mat4& frame, Vec3 point) {
    return frame * Vec4(point, 1);
}

float LargestScale(const Mat4& frame) {
    return std::max({glm::length(frame[0]), glm::length(frame[1]), glm::length(frame[2])});
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// 0..1 across the surface in a direction of the frame.
Field Across(const Surface& surface, const Mat4& frame, Vec3 direction) {
    // With the inverse transpose, the dot product below follows the point's own coordinate in the
    // frame, so uneven scaling does not skew the gradient. The frame's offset cancels out in the
    // range.
    const Vec3 axis = glm::transpose(glm::inverse(glm::mat3(frame))) * direction;
    Bounds range;
    for (const Face& face : surface) {
        for (const Corner& corner : face.corners) range.Add(Vec3(glm::dot(corner.position, axis)));
    }
    return [=](const Corner& corner) { return InverseLerp(range.min.x, range.max.x, glm::dot(corner.position, axis)); };
}

/// What gradients and bands run along.
Field ReadDirection(Call& call, const Surface& surface, const Mat4& frame) {
    if (const auto direction = call.Triple("dir")) return Across(surface, frame, *direction);
    return [](const Corner& corner) { return corner.along; };
}

std::vector<Polygon> Trimmed(std::vector<Polygon> pieces, const Context& context) {
    if (!context.trim) return pieces;
    // Brings the trim line into the decal's flat frame. Running from right to zero puts the lower
    // side on its left, the side that ClipLeftOf keeps.
    const Mat4 toDecal = glm::inverse(context.frame) * *context.trim;
    for (Polygon& piece : pieces) piece = ClipLeftOf(piece, Moved(toDecal, kRight), Moved(toDecal, kZero));
    return pieces;
}

/// One above the highest decal that it touches.
int TakeLayer(Piece& host, const Bounds& bounds) {
    // The slight growth makes decals that merely touch count as overlapping. One that meets layers
    // 1 and 2 gets 3; one that meets none gets 1.
    int layer = 1;
    for (const auto& [other, otherLayer] : host.decalLayers) {
        if (Overlap(bounds.Expanded(0.01f), other)) layer = std::max(layer, otherLayer + 1);
    }
    host.decalLayers.emplace_back(bounds, layer);
    return layer;
}

class Assembler {
public:
    Assembler(const Library& library, float tolerance, float sidesShare)
        : library_(library), tolerance_(tolerance), sidesShare_(sidesShare) {}

    Assembly Build(const ModelSource& source) {
        Scope scope(source.definitions);
        scope.Set("side", {{1}});
        Run(source.root, {}, scope);
        return std::move(assembly_);
    }

private:
    // A `let` is evaluated at its place in the list, so it reaches the lines after it and can
    // build on earlier ones.
    void RunAll(const std::vector<Node>& nodes, const Context& context, const Scope& outer) {
        Scope scope = outer.Inner();
        for (const Node& node : nodes) {
            if (node.verb != "let") {
                Run(node, context, scope);
                continue;
            }
            for (const auto& [name, value] : node.fields) scope.Set(name, scope.Evaluate(value));
        }
    }

    /// Makes every mirrored and repeated copy of a line.
    void Run(const Node& node, const Context& outer, const Scope& outerScope) {
        if (outer.depth > kDeepestNesting) node.where.Fail("a part uses itself");
        const bool mirrors = node.flags.contains("mirror");
        const std::optional<int> copies = CountCopies(node, outerScope);
        for (int reflected = 0; reflected <= mirrors; ++reflected) {
            for (int index = 0; index < copies.value_or(1); ++index) {
                Context context = outer;
                Scope scope = outerScope.Inner();
                ++context.depth;
                if (mirrors) {
                    // A mirror inside a reflected half flips back: with outer.side at -1, the
                    // second pass gives 1. This keeps `side` in step with the handedness of the
                    // frame.
                    context.side = (outer.side < 0) != reflected ? -1 : 1;
                    context.frame = glm::scale(outer.frame, {reflected ? -1 : 1, 1, 1});
                    scope.Set("side", {{static_cast<float>(context.side)}});
                }
                if (copies) scope.SetCopy(index, *copies);
                // Multiplied after the mirror, so that the reflection takes in the ring as well.
                context.frame *= RingTurn(node, outerScope, index);
                Call call(node, scope);
                if (call.Number("if", 1) != 0) RunCopy(call, std::move(context), index);
            }
        }
    }

    // A part of the library is looked up first, so it wins over a built-in shape of the same name.
    // The paint is set before `outer` is copied and so passes on to nested lines, while the finish
    // that Enter adds is taken back for all but groups.
    void RunCopy(Call& call, Context context, int index) {
        const std::string& verb = call.node.verb;
        const auto part = library_.parts.find(verb);
        const bool isPart = part != library_.parts.end();
        const bool isDecal = isPart ? part->second.isDecal : IsDecal(verb);
        if (!isPart) call.ReadArguments();
        if (call.paint) context.paint = call.paint;
        const Context outer = context;
        Enter(call, context, isDecal, index);

        if (isPart) {
            RunPart(call, part->second, context);
        } else if (IsSolid(verb)) {
            context.host = &AddSolid(call, context, index);
        } else if (isDecal) {
            AddDecal(call, context);
        } else if (verb == "band") {
            AddBand(call, context);
        } else if (verb != "group") {
            call.Fail("\"{}\" is no shape and no part", verb);
        }
        call.RefuseUnread();
        if (verb != "group") KeepFinishOf(outer, context);
        RunAll(call.node.children, context, call.scope);
    }

    /// Applies the fields and flags that any line may have.
    void Enter(Call& call, Context& context, bool isDecal, int index) {
        const Placement placement = Place(call, context.frame, context.host, isDecal);
        if (placement.missed) NoteMiss(call);
        context.frame = placement.frame;
        if (placement.along && context.host->joints.size() > 1) context.joint = context.host->JointAt(*placement.along);
        if (!call.node.joint.empty()) {
            // Shrunk towards the middle of its host, a decal vanishes at once: that is how eyes blink.
            const Vec3 pivot = isDecal && context.host ? context.host->bounds.Center()
                                                       : Moved(context.frame, call.Triple("pivot").value_or(kZero));
            // A chain uses up a run of numbers: with three links, copy 0 has tail, tail2 and
            // tail3, so copy 1 must start at tail4.
            context.joint = AddJoint(call, context, index * call.node.chainLength, pivot);
        }
        if (const auto trim = call.Pair("trim"))
            context.trim = context.frame * Compose(kUp * trim->x, Euler(0, 0, trim->y));
        context.detail *= std::max(call.Number("detail", 1), 0.01f);
        if (call.Find("seg")) context.sides = std::clamp(RoundToInt(call.Number("seg", 0)), 3, 64);
        context.faceted |= call.Flag("flat");
        context.glows |= call.Flag("glow");
        context.shines |= call.Flag("shine");
    }

    /// The finish of a shape or part is its own; only a group hands it down.
    static void KeepFinishOf(const Context& outer, Context& context) {
        context.detail = outer.detail;
        context.sides = outer.sides;
        context.faceted = outer.faceted;
        context.glows = outer.glows;
        context.shines = outer.shines;
    }

    void NoteMiss(const Call& call) {
        if (!assembly_.miss) assembly_.miss = call.node.where;
    }

    /// Copies are named "leg", "leg2"...; under a mirror they end in "_r" and "_l". A name that exists is joined.
    int AddJoint(const Call& call, const Context& context, int index, Vec3 pivot) {
        std::string name = call.node.joint + (index > 0 ? std::to_string(index + 1) : "");
        if (context.side != 0) name += context.side > 0 ? "_r" : "_l";
        std::vector<Joint>& joints = assembly_.joints;
        // A joint that is joined keeps the parent and pivot of its first use. New ones go to the
        // end, so a parent has a lower index than its children.
        const int joint = std::ranges::find(joints, name, &Joint::name) - joints.begin();
        if (joint == kMaxJoints) call.Fail("a model has at most {} joints", kMaxJoints);
        if (joint == std::ssize(joints)) joints.push_back({name, context.joint, pivot});
        return joint;
    }

    /// Lines nested in the use of a part sit on the part's first solid.
    void RunPart(Call& call, const Part& part, Context& context) {
        const std::vector<Value>& arguments = call.node.argumentSets.back();
        if (arguments.size() > part.parameters.size()) {
            call.Fail("{} takes at most {} arguments", call.node.verb, part.parameters.size());
        }
        Scope scope = call.scope.Inner();
        for (std::size_t index = 0; const auto& [name, fallback] : part.parameters) {
            const Value* given = call.Find(name);
            // A field given by name wins, then the last argument set that is long enough. With
            // sets (a, b) and (c), the first parameter takes c and the second b.
            for (const std::vector<Value>& set : std::views::reverse(call.node.argumentSets)) {
                if (!given && index < set.size()) given = &set[index];
            }
            // Given values are worked out where the part is used; a fallback sees the part's scope
            // and so the parameters before it.
            scope.Set(name, given ? call.scope.Evaluate(*given) : scope.Evaluate(fallback));
            ++index;
        }
        const std::size_t first = assembly_.pieces.size();
        try {
            RunAll(part.body, context, scope);
        } catch (const SourceError& error) {
            // Each use of a part puts its name in front of the message. Deep down the error passes
            // unchanged, so a part that uses itself does not add its name at every level.
            if (context.depth > kDeepestNesting / 2) throw;
            call.Fail("in {}: {}", call.node.verb, error.what());
        }
        // Decals have no hull, so this skips them. Without a solid, the nested lines keep the host
        // that the part itself was given.
        const auto solid = std::find_if(assembly_.pieces.begin() + first, assembly_.pieces.end(),
                                        [](const Piece& piece) { return !piece.hull.empty(); });
        if (solid == assembly_.pieces.end()) return;
        context.host = &*solid;
        context.joint = solid->joints.front();
    }

    // The shape is built in its own units, so the tolerance shrinks as the frame grows. SidesFor
    // takes a square root, hence the squared detail: 2 gives about twice the sides. With a share
    // of 0.5, 12 given sides become 6, 6 become 4, and 3 stay 3.
    Fineness FinenessIn(const Context& context, float share = 1) const {
        constexpr int kFewestShared = 4;
        const int sides = std::min(context.sides, std::max(kFewestShared, RoundToInt(context.sides * sidesShare_)));
        return {tolerance_ * share / (LargestScale(context.frame) * context.detail * context.detail), sides};
    }

    // The reference outlives later additions, since a deque does not move its elements when it
    // grows at the end; contexts rely on this for `host`. The hull stays empty unless AddSolid
    // fills it.
    Piece& AddPiece(Surface faces, const Context& context) {
        const Bounds bounds = BoundsOf(faces);
        return assembly_.pieces.emplace_back(Piece{.faces = std::move(faces),
                                                   .bounds = bounds,
                                                   .joints = {context.joint},
                                                   .glows = context.glows,
                                                   .shines = context.shines});
    }

    Piece& AddSolid(Call& call, const Context& context, int index) {
        SolidShape shape = MakeSolid(call, FinenessIn(context));
        Transform(shape.surface, context.frame);
        CalculateNormals(shape.surface, context.faceted);
        Piece& piece = AddPiece(shape.surface, context);
        // The piece got its own copy of the faces, so the hull stays whole when a paint of none
        // clears them, and lines can still be placed on a solid that is not drawn.
        piece.hull = std::move(shape.surface);
        piece.hidesInside = shape.closed;
        for (const Vec4& point : shape.spine) piece.spine.emplace_back(Moved(context.frame, point), 0);
        Coat(call, piece.faces, context, ReadDirection(call, piece.hull, context.frame));

        const int links = call.node.chainLength;
        Context chain = context;
        for (int link = 1; link < links; ++link) {
            // The line's own joint is the first link, and each further one hangs from the one
            // before. Three links put the new pivots at 1/3 and 2/3 of the spine.
            chain.joint = AddJoint(call, chain, index * links + link, PointAlong(piece.spine, 1.0f * link / links));
            piece.joints.push_back(chain.joint);
        }
        return piece;
    }

    void AddDecal(Call& call, const Context& context) {
        if (!context.host) call.Fail("a {} must be indented under the shape that it lies on", call.node.verb);
        const std::vector<Polygon> outline = MakeDecal(call, FinenessIn(context, kDecalFineness));
        float reach = 0;
        for (const Polygon& piece : outline) {
            for (const Vec2& point : piece) reach = std::max(reach, glm::length(point));
        }
        // Nested decals are offset in a flat frame, which leaves a curved host behind.
        const float slack = glm::length(context.host->bounds.Size()) / (8 * LargestScale(context.frame));
        // In units of the frame: an outline that reaches 3, on a host with a 40 cm diagonal at
        // scale 1, gets 3 + 5 = 8.
        const float depth = call.Number("depth", reach + slack);
        Surface faces = Project(Trimmed(outline, context), context.frame, context.host->hull, depth);
        Coat(call, faces, context, Across(faces, context.frame, call.Triple("dir").value_or(kUp)));
        if (faces.empty() && !context.trim) NoteMiss(call);

        const float lift = kDecalLayerLift * TakeLayer(*context.host, BoundsOf(faces));
        for (Face& face : faces) {
            for (Corner& corner : face.corners) corner.position += corner.normal * lift;
        }
        Piece& piece = AddPiece(std::move(faces), context);
        // A decal without a joint of its own bends with the whole chain of its host, not with a
        // single link.
        if (std::ranges::count(context.host->joints, context.joint)) piece.joints = context.host->joints;
    }

    void AddBand(Call& call, const Context& context) {
        if (!context.host) call.Fail("a band must be indented under the shape that it colours");
        if (call.numbers.size() != 1 || call.numbers[0].size() != 2) call.Fail("write: band from,to colour");
        const float from = call.numbers[0][0] / 100;
        const float to = call.numbers[0][1] / 100;
        Surface& rest = context.host->faces;
        // Measured on the hull, so the percentages refer to the whole solid, however many bands
        // have cut it already.
        const Field field = ReadDirection(call, context.host->hull, context.frame);
        // For a band of 20,50 the first cut takes 20 to 100 off the host, and the second gives 50
        // to 100 back.
        Surface band = SplitOff(rest, field, from);
        if (to < 1) std::ranges::copy(SplitOff(band, field, to), std::back_inserter(rest));
        if (context.paint && context.paint->none) {
            // A band without paint is a hole, through which the inside shows.
            context.host->hidesInside = false;
            return;
        }
        Coat(call, band, context, [&](const Corner& corner) { return InverseLerp(from, to, field(corner)); });
        std::ranges::copy(band, std::back_inserter(rest));
    }

    void Coat(const Call& call, Surface& faces, const Context& context, const Field& gradient) {
        if (!context.paint) call.Fail("the {} has no colour", call.node.verb);
        const Paint& paint = *context.paint;
        if (paint.none) faces.clear();
        const int paletteIndex = PaletteIndex(paint);
        for (Face& face : faces) {
            face.paletteIndex = paletteIndex;
            for (Corner& corner : face.corners) corner.color = Lerp(paint.from, paint.to, gradient(corner));
        }
    }

    int PaletteIndex(const Paint& paint) {
        std::vector<NamedColor>& palette = assembly_.palette;
        const int index = std::ranges::find(palette, paint.name, &NamedColor::name) - palette.begin();
        // kUnnamedColor is both the mark for no name and the bound of the palette: once that many
        // names are taken, further ones count as unnamed. The first use of a name fixes its
        // palette colour.
        if (paint.name.empty() || index >= Model::kUnnamedColor) return Model::kUnnamedColor;
        if (index == std::ssize(palette))
            palette.push_back({paint.name, {paint.namedColor.x, paint.namedColor.y, paint.namedColor.z}});
        return index;
    }

    const Library& library_;
    float tolerance_;
    float sidesShare_;
    Assembly assembly_;
};

}  // namespace

int Piece::JointAt(float along) const {
    // Cuts the length into equal stretches. With 3 joints, 0.5 gives the second, and 1 would give
    // index 3 without the clamp. The list must not be empty.
    const int count = static_cast<int>(joints.size());
    return joints[std::clamp(static_cast<int>(along * count), 0, count - 1)];
}

Assembly Assemble(const ModelSource& source, const Library& library, float tolerance, float sidesShare) {
    return Assembler(library, tolerance, sidesShare).Build(source);
}

}  // namespace wt::content::models
