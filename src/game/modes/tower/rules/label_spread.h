#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace wt::towers {

/// A label's way round those below it: the second may step this far to a side, within `across` (screen x), rather
/// than rise.
struct Sidestep {
    float step = 0;
    Vec2 across{-1e9f, 1e9f};
};

/// What else the labels keep off, in screen areas. Each list is empty, or holds one entry for each label where not
/// said otherwise.
struct Surroundings {
    /// Of the fighters: a label steps aside to spare another's face where it can.
    std::span<const Area> faces;
    /// Bands across the fighters' bodies: a label keeps off the others', and may hang under its own fighter's feet
    /// to do so. `bodyOf` gives the label of each band's fighter.
    std::span<const Area> bodies;
    std::span<const int> bodyOf;
    /// Whether each label hung under its fighter last time: it changes sides only for a clear gain, or two fighters
    /// that pass each other would make their labels flap.
    std::span<const bool> wasBelow;
    /// The interface's bars and buttons, and what lies past the screen's top and bottom: no label goes under them
    /// while it has another place.
    std::span<const Area> fixed;
    /// Pixels between a label and its own fighter's body past which a player no longer sees whose it is: a label goes
    /// further only where nothing nearer is clear. 0 for no bound.
    float near = 0;
    /// Each label keeps nearer its own fighter than any other labelled one, whose it would seem, as with the two
    /// fighters of a turn battle; in a tower's heap a label is known by where it goes.
    bool nearestOwn = false;
};

/// What the spread keeps from one frame to the next for labels that follow a moving fight, so that most frames weigh a
/// single turn of the labels: the turn in which the boxed-in chose first comes first again, and serves for as long as
/// it boxes nobody in.
struct SpreadHistory {
    std::size_t labels = 0;  ///< How many there were: another count forgets the rest.
    std::vector<int> first;  ///< Those who chose first in the turn that served; empty for the plain turn.
};

/// How far each of the fighters' labels (screen areas, y up) must move so that no two overlap, with `gap` between
/// them. The lowest label on the screen, the nearest fighter's, is placed first; each one above it rises past those
/// below it that it would cover, or steps aside by `aside.step`, or hangs under its fighter's feet, where that keeps it
/// off another fighter's body or face, or spares it enough rise. `ranks`, when given, take the place of the labels'
/// lower edges in that order: the lowest rank is placed first. The moves come in the order of `labels`; a label moves
/// down only to hang under its fighter. `history`, when given, is read and kept up to date for the next frame.
std::vector<Vec2> SpreadLabels(std::span<const Area> labels, float gap, std::span<const float> ranks = {},
                               Sidestep aside = {}, const Surroundings& around = {}, SpreadHistory* history = nullptr);

/// Whether the label hangs under its fighter after that move.
inline bool IsBelow(Vec2 move) {
    return move.y < 0;
}

}  // namespace wt::towers
