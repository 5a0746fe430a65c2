#pragma once

#include "game/ui/kit/fwd.h"

/// The pieces that the upgrade screen, the bag and the catalogue have in common.
namespace wt::care {

inline constexpr Vec2 kCardSize{220, 252};
/// Monsters are smaller than people, and would look lost in a showcase.
inline constexpr float kMonsterZoom = 1.4f;

/// The cream shelf of cards at the foot of a screen. Its part "Content" holds them.
kit::Widget CardShelf();
/// The same shelf for a long collection: only the rows in view are built, by its `ui::RecyclingList`.
kit::Widget RecyclingCardShelf();
/// The hollow that a card lies in.
kit::Widget CardPlace();
/// The golden outline of a selected card. It starts hidden.
kit::Widget SelectionMark();
/// The preview stage's picture, on a lit pedestal. `zoom` enlarges the model about its feet.
kit::Widget Showcase(float side, float zoom = 1);
/// A stat's icon and name, in the order of `StatsOf`.
kit::Widget StatIcon(int stat, float side);
const char* StatName(int stat);
/// Particles that fly apart each time they are shown or played; with a `rate` they keep coming.
kit::Widget Burst(const char* icon, int count, float speed, float rate = 0);

}  // namespace wt::care
