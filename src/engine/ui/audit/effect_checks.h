#pragma once

#include "engine/ui/audit/text_checks.h"

/// The checks of effects, such as confetti, sparks and bursts, that lie over what a player reads or looks at.
namespace wt::ui::audit {

/// Pieces of the interface's confetti and sparks drawn over a text, an icon or what a camera's picture shows.
void CheckScreenEffects(const std::vector<Piece>& screen, Faults& faults);
/// Particles in the world drawn over a world label: its text, its plate or its picture.
void CheckWorldEffects(const WorldLabels& labels, Faults& faults);

}  // namespace wt::ui::audit
