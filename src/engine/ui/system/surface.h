#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/system/canvas.h"

namespace wt::ui {

class Graphic;
class PointerHandler;

/// One graphic or one pointer handler of an active interface tree, with what its ancestors do to it.
struct Element {
    Rect* rect = nullptr;
    Graphic* graphic = nullptr;
    PointerHandler* handler = nullptr;
    Area clip;
    bool isClipped = false;
    float alpha = 1;
    int order = 0;
    bool takesHits = true;
    bool greyed = false;

    bool IsClippedAt(Vec2 point) const;
};

Area Intersect(const Area& a, const Area& b);

/// The elements of a tree, bottom first.
std::vector<Element> CollectElements(Object& root);
/// The tones of a switched-off button and of a greyscale graphic: plain grey unless the game gives its own for the run.
GreyTones& OffLook();
/// `toList` takes world positions to the list's.
void Paint(const std::vector<Element>& elements, DrawList& list, const Mat4& toList);
/// The object that a tap at `point` lands on; null when it goes through to the world.
Object* HitTest(const std::vector<Element>& elements, Vec2 point);

/// What the surface makes of a component of some class. Asking a component for each of these on every tap and
/// every drawn frame would cost more than the rest of gathering the elements.
struct ComponentRole {
    bool group = false;
    bool canvas = false;
    bool button = false;
    bool mask = false;
    bool graphic = false;
    bool handler = false;
};

/// The roles, found once for each class of component.
class ComponentRoles {
public:
    ComponentRole Of(Component& component);

private:
    std::unordered_map<const std::type_info*, ComponentRole> byClass_;
};

/// All the screen's canvases together.
class Surface {
public:
    Surface();

    void Add(Canvas& canvas) { canvases_.emplace_back(canvas); }
    /// Bottom first.
    std::vector<Element> Elements();

    ComponentRoles roles;

private:
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace wt::ui
