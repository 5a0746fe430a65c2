#pragma once

#include <string_view>

namespace wt {

class BaseController;
class ModelInstance;

/// The size of a walker's capsule, which stands on its origin.
struct WalkerSize {
    float radius = 0.2f;
    float height = 0.9f;
};

/// For templates: gives a character its capsule, a child "Model" with its `PlayerAnimator`, and brisk accelerations.
ModelInstance& BuildWalker(BaseController& character, std::string_view model, WalkerSize size = {});

}  // namespace wt
