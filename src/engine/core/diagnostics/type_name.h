#pragma once

#include <string>
#include <typeinfo>

namespace wt {

/// A type's name as written in the source, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace wt
