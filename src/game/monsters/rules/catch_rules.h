#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace wt {

/// The three kinds of catching ball.
struct BallLevel {
    enum : int { Normal = 1, Special, Epic };
};

/// A catch table: five bands of monster levels, and for each ball its percent chance in each band.
struct BallRate {
    struct Ball {
        int limit = 0;  ///< It can be thrown until this many balls of any kind have been thrown in the battle.
        std::vector<int> rates = std::vector<int>(5);

        void Fields(auto& field) {
            field("limit", limit);
            field("rates", rates);
        }
    };

    int rarity = 0;
    std::vector<int> ranges = std::vector<int>(4);  ///< The top level of each band but the last.
    Ball normal, special, epic;

    const Ball& Of(int ballLevel) const;

    void Fields(auto& field) {
        field("rarity", rarity);
        field("ranges", ranges);
        field("normal", normal);
        field("special", special);
        field("epic", epic);
    }
};

struct MonsterCatchRateConfig {
    BallRate monsterNormalRate;
    BallRate monsterLegendRate;

    static const MonsterCatchRateConfig& Get();
};

/// The chances of catching one beaten monster. They grow with each ball of a kind that misses. A legend ignores the
/// first good balls and cannot refuse a late one; those counts are kept in the preferences, from battle to battle.
class CatchRules {
public:
    int monsterLevel = 0;
    std::uint8_t monsterRarity = 0;
    int ballCount = 0;  ///< Thrown in this battle, of every kind.
    BallRate ballRate;

    /// Takes aim at a monster.
    void BeginCatch(int level, std::uint8_t rarity, const MonsterCatchRateConfig& tables);
    /// Counts a throw and decides it.
    bool Throw(int ballLevel);
    bool IsWithinLimit(int ballLevel) const { return ballCount < ballRate.Of(ballLevel).limit; }

    /// The table's percent for that ball and this monster.
    int CatchRateCase(int ballLevel) const;
    /// Balls of that kind thrown since the battle began.
    static int SelectBallCount(int ballLevel);
    /// What the ball's button promises.
    int ShowCatchRate(int ballLevel) const;
    /// The same, with the rule for legends.
    int CalculateCatchRate(int ballLevel) const;
    /// Rolls. The tutorial's catch never fails.
    bool CanCatch(int ballLevel) const;
    /// Forgets the throws that led to a catch with that ball.
    void ResetCatchRate(int ballLevel) const;

private:
    bool IsLegend() const { return monsterRarity == 1; }

    int minRareBallRequired = 0;
    int maxRareBallRequired = 0;
    int minLegendBallRequired = 0;
    int maxLegendBallRequired = 0;
};

}  // namespace wt
