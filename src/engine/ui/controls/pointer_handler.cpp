/*
 * Climbs from an object through its parents to find the handler that takes a pointer, or a group
 * that switches the controls inside it off.
 */
#include "engine/ui/controls/pointer_handler.h"

#include "engine/ui/system/canvas.h"

namespace wt::ui {

bool PointerHandler::GroupsAllow() const {
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const auto* group = object->TryGet<Group>();
        // A disabled group has no say, but a single enabled one that is off settles it.
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

PointerHandler* FindHandler(const Object& object, const std::function<bool(PointerHandler&)>& accepts) {
    for (const auto& component : object.Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        // A handler that refuses does not end the search: one further up may still accept.
        if (handler && handler->IsEnabled() && accepts(*handler)) return handler;
    }
    return object.Parent() ? FindHandler(*object.Parent(), accepts) : nullptr;
}

PointerHandler* PressHandlerOf(const Object& object) {
    return FindHandler(object, &PointerHandler::TakesPresses);
}

}  // namespace wt::ui
