/*
 * Holds one atmosphere in the runtime, returned by reference, so changes reach the views made
 * afterwards.
 */
#include "engine/render/view/atmosphere.h"

#include "engine/core/run/runtime.h"

namespace wt {

Atmosphere& Atmosphere::World() {
    return Runtime::Get<Atmosphere>();
}

}  // namespace wt
