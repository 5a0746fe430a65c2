/*
 * Keeps a `Lifeline` until its last holder, the `Tracked` or a handle, lets go, and reports the
 * use of empty handles.
 */
#include "engine/core/lifetime/ref.h"

#include <stdexcept>

#include "engine/core/diagnostics/type_name.h"

namespace wt {

void detail::Release(Lifeline* line) {
    if (line && --line->holders == 0) delete line;
}

void detail::ThrowEmptyHandle(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Cuts the `*`, so `Shop*` is reported as `Shop`.
    name.pop_back();
    throw std::logic_error("used an empty handle to " + name);
}

Tracked::Tracked() : line_(new detail::Lifeline) {}

Tracked::~Tracked() {
    ExpireHandles();
    detail::Release(line_);
}

}  // namespace wt
