#pragma once

#include <memory>
#include <vector>

#include "engine/core/lifetime/signal.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/world/maps/layout/map_layout.h"

namespace wt {

/// The materials of a mesh, one for each sub-mesh. Pieces are combined when they share the same set.
struct MapMaterials {
    std::vector<Material> bySubMesh;
    /// Above 0, the texture is laid over the world from above and repeats at this distance, across tiles.
    float groundSpan = 0;
    int sortingOrder = 0;  ///< Among see-through things.

    /// Gives the renderer these materials, and the mesh with its texture laid if need be.
    void Show(Mesh mesh, Vec3 meshOrigin, MeshRenderer& renderer) const;
};

using MapMaterialsPtr = std::shared_ptr<const MapMaterials>;

struct MapPart {
    Ref<MeshRenderer> renderer;
    MapMaterialsPtr materials;
};

/// The root of a template that a layout can name.
class MapPiece : public Component {
public:
    std::vector<MapPart> parts;

    /// A new child that shows the mesh.
    Object& AddPart(MeshPtr mesh, MapMaterialsPtr materials);

protected:
    template <class Record>
    void TakePose(const Record& record) {
        Owner().SetLocalPose(record.localPosition, Euler(record.localEulerAngles), record.localScale);
    }
};

enum class TileCombineMode { None, Default, Greedy };
enum class MapDecorCombineMode { None, Default };
enum class IndoorGameObjectCombineMode { None, Default };

/// A tile has exactly one part.
class MapLayoutTileGameObject : public MapPiece {
public:
    TileCombineMode tileCombineMode = TileCombineMode::Default;

    void Init(const MapLayoutTileGODataConfig& tile) { TakePose(tile); }
};

class MapLayoutDecorGameObject : public MapPiece {
public:
    MapDecorCombineMode decorCombineMode = MapDecorCombineMode::Default;
    /// Raised once an instance stands in its place. A laser barrier takes its id and level from the record.
    Signal<const MapLayoutDecorGODataConfig&> placed;

    void Init(const MapLayoutDecorGODataConfig& decor);
};

class IndoorGameObject : public MapPiece {
public:
    IndoorGameObjectCombineMode gameObjectCombineMode = IndoorGameObjectCombineMode::Default;

    void Init(const IndoorGameObjectDataConfig& object) { TakePose(object); }
};

}  // namespace wt
