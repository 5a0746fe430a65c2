#pragma once

#include "engine/scene/template.h"

namespace wt {

struct AnyTemplate::Recipe {
    std::string name;
    Builder build;
    Ref<Object> prototype;
    std::vector<Ref<Object>> resting;  ///< Copies waiting in the pool.
};

}  // namespace wt
