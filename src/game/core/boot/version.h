#pragma once

namespace wt {

inline constexpr const char* kAppVersion = "1.0.0";

}  // namespace wt
