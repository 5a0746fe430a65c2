#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "game/world/maps/catalogue/map_pieces.h"

namespace wt {

/// Destroys an object, which vanishes at once and not only at the frame's end, when the next map already stands.
void Demolish(ObjectArg object);
void DemolishChildren(Object& parent);

/// Sorts the parts of a layout's pieces into the groups that become one mesh each.
class MeshGroups {
public:
    struct Member {
        const Mesh* mesh;
        Mat4 pose;  ///< Relative to the drawer.
    };
    struct Group {
        MapMaterialsPtr materials;
        std::vector<Member> members;
    };

    /// Parts join when they share materials, chunk and layer, until their running counts open the next bucket.
    template <class Record>
    void Add(const MapPiece& piece, const Record& record, int chunk, int layer = 0) {
        const Mat4 pose = Compose(record.localPosition, Euler(record.localEulerAngles), record.localScale);
        for (const MapPart& part : piece.parts) AddPart(part, pose, chunk, layer);
    }

    /// In the order in which they were begun.
    const std::vector<Group>& All() const { return groups_; }

private:
    struct Bucket {
        int index = 0;
        int verts = 0;
        int tris = 0;
    };

    void AddPart(const MapPart& part, const Mat4& pose, int chunk, int layer);

    std::map<std::pair<const MapMaterials*, int>, Bucket> buckets_;
    std::map<std::tuple<const MapMaterials*, int, int, int>, std::size_t> groupIndices_;
    std::vector<Group> groups_;
};

/// What the drawers of tiles, decor and rooms share: objects for combined meshes, kept from build to build.
class MapDrawer : public Component {
public:
    /// The objects of combined meshes; those not in use are hidden.
    const std::vector<Ref<MeshRenderer>>& Combined() const { return combined_; }

protected:
    /// Gives each group an object, a kept one if there is one, which draws only the pieces in view. With
    /// `tallPiecesFade`, each piece of a combined mesh that could hide the player becomes one of its renderer's fades.
    void DrawMeshDefault(const MeshGroups& groups, std::string_view objectName, bool tallPiecesFade = false);
    /// Hides those objects and drops their meshes.
    void ClearCombined();
    /// Demolishes the objects and empties the list.
    static void DestroyAll(std::vector<Ref<Object>>& instances);

    std::vector<Ref<MeshRenderer>> combined_;
};

}  // namespace wt
