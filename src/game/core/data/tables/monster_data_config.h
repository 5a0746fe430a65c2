#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wt {

/// One species. Levels count from 0; a level outside the arrays throws std::out_of_range.
struct MonsterDataConfig {
    /// The places in `evol1` and `evol2`.
    enum : int { kEvolLevel, kEvolBonusPercent, kEvolCost };

    int id = 0;
    std::vector<std::string> names;  ///< By stage.
    std::string type;                ///< The element's name.
    std::uint8_t rarity = 0;         ///< 1 for a legend.
    std::vector<int> skills;         ///< Gained at stages 1 and 2.
    std::vector<int> evol1;          ///< Its cost is in coins.
    std::vector<int> evol2;          ///< Its cost is in diamonds.
    std::vector<int> foods;          ///< By level: the cost of the next one, or -1 when that is paid in `coins`.
    std::vector<int> coins;
    std::vector<float> atks;  ///< By level, before the evolution bonus.
    std::vector<float> hps;
    std::vector<float> speeds;
    std::vector<float> crits;
    std::vector<std::string> descriptions;  ///< By stage.

    /// The evolution stage at a level, 0..2.
    int StageAt(int level) const;
    /// The share that evolving has added to every stat by that level: 0.25 is a quarter more.
    float EvoBonusAt(int level) const;
    /// One of the four curves at a level, with the evolution bonus, rounded half to even.
    float StatAt(const std::vector<float>& curve, int level) const;
    float PowerAt(int level) const;

    void Fields(auto& field) {
        field("id", id);
        field("names", names);
        field("type", type);
        field("rarity", rarity);
        field("skills", skills);
        field("evol1", evol1);
        field("evol2", evol2);
        field("foods", foods);
        field("coins", coins);
        field("atks", atks);
        field("hps", hps);
        field("speeds", speeds);
        field("crits", crits);
        field("descriptions", descriptions);
    }
};

/// Percent of hits dodged by a monster of that speed.
float DodgePercent(float speed);
/// Percent of hits that are critical for a monster of that crit stat.
float CritPercent(float crit);

}  // namespace wt
