#pragma once

#include <vector>

#include "engine/math/math.h"

namespace wt::content {

/// The square between the centres of four cells, and which of them a surface covers.
struct Junction {
    enum class Shape { Corner, Edge, Notch, Full };
    /// One shape, turned clockwise from the pose that `map_keys` describes.
    struct Piece {
        Shape shape;
        int quarterTurns;
    };

    /// Clockwise from the south-west.
    bool covered[4];

    template <class Covers>
    static Junction NorthEastOf(IVec2 at, const Covers& covers) {
        return {{covers(at), covers(at + IVec2(0, 1)), covers(at + IVec2(1, 1)), covers(at + IVec2(1, 0))}};
    }

    int Count() const { return covered[0] + covered[1] + covered[2] + covered[3]; }

    /// Cells that meet only at their corners stay apart.
    std::vector<Piece> Pieces() const {
        if (Count() == 4) return {{Shape::Full, 0}};
        std::vector<Piece> pieces;
        for (int turn = 0; turn < 4; ++turn) {
            if (!covered[turn]) continue;
            const bool next = covered[(turn + 1) % 4];
            const bool previous = covered[(turn + 3) % 4];
            if (next && previous) {
                pieces.push_back({Shape::Notch, turn});
            } else if (Count() < 3 && !next) {
                pieces.push_back({previous ? Shape::Edge : Shape::Corner, turn});
            }
        }
        return pieces;
    }
};

}  // namespace wt::content
