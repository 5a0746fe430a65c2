#pragma once

#include "engine/ui/audit/pieces.h"
#include "engine/ui/audit/text_checks.h"

namespace wt::ui::audit {

/// World labels drawn on top that hang over a figure that the screen is about (marked `KeepInView`, or a label that
/// keeps off others), such as a fighter's health bar or the player's name, and lie over the body of another figure: a
/// posed model, whose outline on the screen the label hides, unless it stands far behind; and labels that keep off
/// others, or stay up with their own figure, yet float so far from it that a player cannot tell whose they are. A
/// label that keeps off others keeps a hair's breadth off another fighter, and a line's gap off someone who wears no
/// label, as a trainer. The name of someone at hand, or a sign's words, that moves clear of the interface also keeps
/// off the player and the follower. Only the pieces that `audited` accepts are looked at.
void CheckLabelsOffFigures(const WorldLabels& labels, const std::vector<bool>& audited, Faults& faults);

/// Pictures of the world drawn on top, such as the signs over someone who is about to fight, that lie over the body
/// of a figure that the screen is about, the player's or the follower's, and hide it.
void CheckSignsOffFigures(Faults& faults);

/// Names of people, marked `namesFigure`, that lie over the face of the one they name, or that show while that person
/// is off the screen or hidden under the interface, `screen`'s pieces: a name belongs just above its person's head,
/// whole, or beside it where the interface takes that spot, and shows only while its person does.
void CheckNamesByTheirPeople(const std::vector<Piece>& screen, Faults& faults);

/// Posed figures on the screen that stand inside one another, as the player inside a person's monster: two that stand
/// together, a few of their widths apart, where the nearer covers much of the other's outline. A rider and what it
/// sits on, one inside the other's tree, are one figure.
void CheckFiguresApart(Faults& faults);

/// Figures marked to keep their heads clear, the player and the follower, where one stands straight behind the other
/// as the camera sees them and seems to sit on its head, as a follower at the heels of a player who walks toward the
/// camera.
void CheckNoneOnTheHeads(Faults& faults);

}  // namespace wt::ui::audit
