/*
 * Demangles a type's name through the C++ ABI, falling back to the raw name, and cuts a leading
 * `wt::`: `wt::Rig` gives `Rig`.
 */
#include "engine/core/diagnostics/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace wt {

std::string TypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    std::free(readable);
    return name.starts_with("wt::") ? name.substr(4) : name;
}

}  // namespace wt
