#pragma once

#include <span>

namespace wt {

class Camera;
class MonsterController;

/// Places the labels over a tower arena's fighters so that none covers another label, another fighter's body or the
/// screen's bars and buttons where it has room elsewhere, and keeps the numbers that hop up from hits clear of them.
/// `fighters` are all that stand on the arena: those that show no label, as the fallen, are only kept clear of.
void PlaceFighterLabels(const Camera& camera, std::span<MonsterController* const> fighters);

}  // namespace wt
