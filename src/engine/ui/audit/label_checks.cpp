#include "engine/ui/audit/label_checks.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace wt::ui::audit {
namespace {

/// Units of the design that two name plates keep between them.
constexpr float kLeastApartUnits = 6;

/// A plate that carries one text and nothing else that shows, as a name's pill does.
bool IsNamePlate(const std::vector<Piece>& pieces, const Piece& plate) {
    if (plate.kind != Kind::Plate) return false;
    int texts = 0;
    for (const Piece& piece : pieces) {
        if (piece.kind == Kind::Other || piece.Owner().Parent() != &plate.Owner()) continue;
        if (piece.kind != Kind::Text || !Holds(plate.area, piece.area, SlackPixels())) return false;
        ++texts;
    }
    return texts == 1;
}

}  // namespace

void CheckTouchingLabels(const std::vector<Piece>& pieces, Faults& faults) {
    // By the object that holds them: a set of names laid on a picture, with nothing else among them.
    std::map<const Object*, std::vector<const Piece*>> sets;
    std::set<const Object*> mixed;
    for (const Piece& piece : pieces) {
        const Object* holder = piece.Owner().Parent();
        if (!holder || piece.kind == Kind::Other) continue;
        if (IsNamePlate(pieces, piece)) {
            sets[holder].push_back(&piece);
        } else {
            mixed.insert(holder);
        }
    }
    const float apart = kLeastApartUnits * DesignScale();
    for (const auto& [holder, plates] : sets) {
        if (mixed.contains(holder)) continue;
        for (auto a = plates.begin(); a != plates.end(); ++a) {
            for (auto b = a + 1; b != plates.end(); ++b) {
                const Area reach{(*a)->area.min - apart, (*a)->area.max + apart};
                if (Intersect(reach, (*b)->area).IsEmpty()) continue;
                faults.push_back(fmt::format("{}: the name plate touches {}", (*a)->Name(), (*b)->Name()));
            }
        }
    }
}

}  // namespace wt::ui::audit
