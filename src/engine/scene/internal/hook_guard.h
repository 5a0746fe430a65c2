#pragma once

#include "engine/core/diagnostics/log.h"
#include "engine/core/diagnostics/type_name.h"
#include "engine/scene/object.h"

namespace wt::detail {

/// Runs one hook of a component; an exception is logged with the place it came from.
template <class Call>
void RunHook(Component& component, const char* hookName, const Call& call) {
    try {
        call();
    } catch (...) {
        Log::CurrentException(
            fmt::format("{}::{} on {}", TypeName(typeid(component)), hookName, component.Owner().Path()));
    }
}

}  // namespace wt::detail
