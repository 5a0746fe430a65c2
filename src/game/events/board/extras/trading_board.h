#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/ui/kit/fwd.h"

// A template for a four-player board of properties. No scene carries it, and no money moves in it.
namespace wt::board {

/// The settings of a match.
struct DataHolder {
    /// What each player starts a match with, from the trading board's table.
    static int InitialCash();
    static constexpr int numberOfPlayers = 3;
    static constexpr std::array<bool, 4> botSelected{false, true, true, false};
    static constexpr std::array<int, 4> botDifficulty{1, 1, 1, 1};
};

/// Who owns what, and which card is up. A cell is the child of its name, which holds its buildings and owner's mark.
class CellInfo : public Component {
public:
    static constexpr int kNobody = -1;
    static constexpr int kHotel = 5;

    /// A station or a utility.
    struct Holding {
        std::string name;
        int owner = kNobody;
        bool mortgaged = false;
    };

    struct Property : Holding {
        int cost = 0;
        int houseCost = 0;
        std::array<int, kHotel + 1> rent{};  ///< By `houses`.
        int houses = 0;                      ///< Up to `kHotel`.

        int MortgageValue() const { return cost / 2; }
    };

    enum class Mode { Look, Buy, Sell, Mortgage, Travel, Trading };
    enum class Card { None, Property, Railroad, Chest, Chance, Electric, Water, IncomeTax, LuxuryTax };

    CellInfo();

    std::map<std::string, Property> properties;
    std::map<std::string, Holding> railroads, utilities;

    Ref<ui::Button> passButton, sellHouseButton, mortgage, trade, cancel, offer, accept, reject;  ///< Optional.
    std::map<Card, Ref<Object>> cardViews;
    std::vector<Template<Object>> ownerMark;  ///< By player.
    Template<Object> housePrefab, hotelPrefab;

    Mode mode = Mode::Look;
    Card shownCard = Card::None;
    int drawnCard = 0;  ///< 1..16, of the chest or chance card that is up.
    bool buttonsOnly = false;
    bool raycastEnabled = true;
    int currentPlayer = 0;
    int tradingPartner = kNobody;
    int playerPanel = kNobody;  ///< Whose panel is open.
    std::string actualCell;
    std::set<std::string> tradedCells;  ///< What the two sides of a trade would hand each other.
    bool offerMade = false;             ///< The partner has yet to accept or reject.

    void LandedOn(const std::string& cell, int player);
    /// Builds, sells or mortgages when the mode and the rules allow; otherwise shows the cell's card.
    void ShowCard(const std::string& cell);
    void NewOwner(const std::string& cell, int player);
    void EndgameForPlayer(int player);
    void SetPlayer(int player) { currentPlayer = player; }
    void SetRaycast(bool enabled) { raycastEnabled = enabled; }
    void TravelSelected() { mode = Mode::Travel; }

    int GetTradingPlayer() const { return tradingPartner; }
    void MakeOffer();
    /// Each traded cell that one side owns goes to the other.
    void AcceptOffer();
    void EndTrade();

    int Rent(const std::string& cell) const;
    /// The bill for the current player's buildings.
    int Repairs(int perHouse, int perHotel) const;
    int CountUnownedCells() const;
    int CountStations(int player) const;
    bool CellMortgaged(const std::string& cell) { return FindHolding(cell) && FindHolding(cell)->mortgaged; }

private:
    void Start() override;
    void Update() override;

    Holding* FindHolding(const std::string& cell);
    bool WholeGroup(const std::string& cell, const std::function<bool(const Property&)>& test) const;
    bool TryChangeProperty(const std::string& cell);
    void SetHouses(const std::string& cell, int houses);
    void RebuildModels(const std::string& cell);
    void Show(Card card);
    void SetButtonsOnly(bool on);
};

/// Passes the buttons of the player panels on to the `CellInfo` beside it.
class Panel : public Component {
public:
    void Show(const std::string& button);
};

}  // namespace wt::board
