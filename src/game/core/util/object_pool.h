#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/run/runtime.h"

namespace wt {

/// Keeps spare components by type, for things that come and go in flocks.
class ObjectPool {
public:
    /// The spare that was put in last; empty when there is none.
    template <class T>
    static Ref<T> Get() {
        auto& spares = (*PoolDictionary)[typeid(T)];
        Ref<Tracked> spare;
        while (!spare && !spares.empty()) {
            spare = spares.back();
            spares.pop_back();
        }
        return spare.As<T>();
    }

    template <class T>
    static void Set(T& item) {
        (*PoolDictionary)[typeid(T)].emplace_back(item);
    }

    static void Clear() { PoolDictionary->clear(); }

private:
    static inline PerRun<std::map<std::type_index, std::vector<Ref<Tracked>>>> PoolDictionary;
};

}  // namespace wt
