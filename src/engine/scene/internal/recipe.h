#pragma once

#include "engine/scene/template.h"

namespace wt {

struct AnyTemplate::Recipe {
    Recipe(std::string name, Builder build) : name(std::move(name)), build(std::move(build)) {}
    /// Nothing can take the copies that it kept, so they go with it.
    ~Recipe();
    Recipe(const Recipe&) = delete;
    Recipe& operator=(const Recipe&) = delete;

    std::string name;
    Builder build;
    Ref<Object> prototype;
    std::vector<Ref<Object>> resting;  ///< Copies waiting in the pool.
};

}  // namespace wt
