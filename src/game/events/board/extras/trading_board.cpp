/*
 * Keeps the state of a property board: who owns each cell, its houses and mortgage, the current
 * mode and the card on show. The constructor fills the cells from the table, buttons set the mode,
 * and a click on the board goes from `Update` through `ShowCard`, which either changes the cell
 * under that mode or shows its card. `LandedOn` is the entry for a player's move. The models on a
 * cell are rebuilt from this state after a change of houses or owner, never edited on their own.
 */
#include "game/events/board/extras/trading_board.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/view/camera.h"
#include "engine/ui/ui.h"
#include "game/core/data/tables/table.h"
#include "game/core/time/timer.h"

namespace wt::board {
namespace {

constexpr int kHumanPlayer = 0;
constexpr int kDeckSize = 16;
constexpr float kDrawnCardRealSeconds = 1.5f;

/// A row of the trading board's table.
struct PropertyRow {
    std::string cell;
    std::string name;
    int cost = 0;
    int houseCost = 0;
    std::vector<int> rent;

    void Fields(auto& field) {
        field("cell", cell);
        field("name", name);
        field("cost", cost);
        field("houseCost", houseCost);
        field("rent", rent);
    }
};

/// The trading board's one row: the match and its property cards.
struct BoardRow {
    int initialCash = 0;
    std::vector<PropertyRow> cards;

    void Fields(auto& field) {
        field("initialCash", initialCash);
        field("cards", cards);
    }
};

// Loaded on the first call and kept. Only the first row counts, and an empty table throws.
const BoardRow& Board() {
    static const auto rows = LoadTable<BoardRow>("trading_board");
    return rows.at(0);
}

/// "Red" for "Red2".
std::string GroupOf(const std::string& cell) {
    // Cuts at the first 2, 3 or 4, and leaves a name without them whole. The first cell of a group
    // thus carries the bare group name, and no group name may contain one of these digits.
    return cell.substr(0, cell.find_first_of("234"));
}

}  // namespace

int DataHolder::InitialCash() {
    return Board().initialCash;
}

CellInfo::CellInfo()
    : railroads{{"Station", {"San Marino"}},
                {"Station2", {"Andorra la Vella"}},
                {"Station3", {"Vaduz"}},
                {"Station4", {"Monaco"}}},
      utilities{{"Electric", {"Electric"}}, {"Water", {"Water"}}} {
    for (const PropertyRow& row : Board().cards) {
        Property& property = properties[row.cell] = {{row.name}, row.cost, row.houseCost};
        // Copies no more rents than the array holds. A shorter list leaves the rest at 0: four
        // rents fill the entries up to three houses, and four houses and the hotel stay at 0.
        std::copy_n(row.rent.begin(), std::min(row.rent.size(), property.rent.size()), property.rent.begin());
    }
}

void CellInfo::Start() {
    const auto bind = [this](const Ref<ui::Button>& button, const Action& action) {
        if (button) button->onClick.Connect(this, action);
    };
    bind(passButton, [this] { SetButtonsOnly(false); });
    bind(sellHouseButton, [this] { mode = Mode::Sell; });
    bind(mortgage, [this] { mode = Mode::Mortgage; });
    bind(trade, [this] { mode = Mode::Trading; });
    bind(offer, [this] { MakeOffer(); });
    bind(accept, [this] { AcceptOffer(); });
    for (const auto& button : {cancel, reject}) bind(button, [this] { EndTrade(); });
}

void CellInfo::MakeOffer() {
    // Assigned rather than only set, so pressing the button again without a partner or cells
    // withdraws an earlier offer.
    offerMade = mode == Mode::Trading && tradingPartner != kNobody && !tradedCells.empty();
}

void CellInfo::AcceptOffer() {
    if (!offerMade) return;
    for (const std::string& cell : tradedCells) {
        const Holding* holding = FindHolding(cell);
        // Cells that neither side owns at this moment are passed over, so a trade can't hand out
        // unowned cells or those of a third player.
        if (!holding || (holding->owner != currentPlayer && holding->owner != tradingPartner)) continue;
        NewOwner(cell, holding->owner == currentPlayer ? tradingPartner : currentPlayer);
    }
    EndTrade();
}

// Shared by accepting, rejecting and cancelling. `AcceptOffer` calls it after its loop, because it
// empties the set which that loop walks.
void CellInfo::EndTrade() {
    mode = Mode::Look;
    tradingPartner = kNobody;
    tradedCells.clear();
    offerMade = false;
}

void CellInfo::Update() {
    if (!Input::PointerPressed() || buttonsOnly) return;
    // A click with a card up only closes the card. It doesn't reach the board, and the mode is
    // kept for the next click.
    if (shownCard != Card::None) return Show(Card::None);
    if (mode == Mode::Trading || !raycastEnabled || !Camera::Main()) return;
    const Ray ray = Camera::Main()->ScreenToRay(Input::PointerPosition());
    const auto hit = Physics::Raycast(ray.origin, ray.direction, Camera::Main()->farClip);
    if (hit) ShowCard(hit->collider->Owner().name);
    // Selling and mortgaging last for one click on the board, even one that hits nothing;
    // travelling stays on. This must follow `ShowCard`, which reads the mode.
    if (mode != Mode::Travel) mode = Mode::Look;
    playerPanel = kNobody;
}

// Null for cells that can't be owned, such as chests and taxes. The pointer leads into a map, so
// changes through it are changes to the board.
CellInfo::Holding* CellInfo::FindHolding(const std::string& cell) {
    if (properties.contains(cell)) return &properties.at(cell);
    if (railroads.contains(cell)) return &railroads.at(cell);
    return utilities.contains(cell) ? &utilities.at(cell) : nullptr;
}

// Properties of other groups pass without being tested, so the answer depends on the cell's own
// group alone. It is also true for a group that has no properties.
bool CellInfo::WholeGroup(const std::string& cell, const std::function<bool(const Property&)>& test) const {
    return std::ranges::all_of(
        properties, [&](const auto& entry) { return GroupOf(entry.first) != GroupOf(cell) || test(entry.second); });
}

void CellInfo::LandedOn(const std::string& cell, int player) {
    currentPlayer = player;
    actualCell = cell;
    const std::string kind = GroupOf(cell);
    if (const Holding* holding = FindHolding(cell)) {
        // An unowned cell blocks clicks on the board until the pass button is pressed. On an owned
        // one nothing happens here.
        if (holding->owner == kNobody) SetButtonsOnly(true);
    } else if (kind == "Chest" || kind == "Chance") {
        // The upper bound is excluded, hence the + 1 for cards 1 to 16.
        drawnCard = Random::Range(1, kDeckSize + 1);
        Show(kind == "Chest" ? Card::Chest : Card::Chance);
        Timer::Schedule(
            this, kDrawnCardRealSeconds, [this] { Show(Card::None); }, true);
    } else if (kind == "Tax") {
        Show(cell == "Tax" ? Card::IncomeTax : Card::LuxuryTax);
    } else {
        Log::Debug("{} Card in progress", cell);
    }
}

void CellInfo::ShowCard(const std::string& cell) {
    if (cell == "Background") return;
    Holding* holding = FindHolding(cell);
    if (properties.contains(cell)) {
        if (!TryChangeProperty(cell)) Show(Card::Property);
    } else if (holding && mode == Mode::Mortgage && (utilities.contains(cell) || holding->owner == currentPlayer)) {
        holding->mortgaged = !holding->mortgaged;
    } else if (holding) {
        Show(cell == "Electric" ? Card::Electric : cell == "Water" ? Card::Water : Card::Railroad);
    } else if (GroupOf(cell) == "Tax") {
        Show(cell == "Tax" ? Card::IncomeTax : Card::LuxuryTax);
    } else {
        Log::Debug("{} Card in progress", GroupOf(cell));
    }
}

// False means that nothing changed, and `ShowCard` then shows the card instead. That is also the
// answer for any property that isn't the human player's.
bool CellInfo::TryChangeProperty(const std::string& cell) {
    Property& property = properties.at(cell);
    if (property.owner != kHumanPlayer) return false;
    const auto buildable = [](const Property& p) { return p.owner == kHumanPlayer && !p.mortgaged; };
    // Building needs the whole group in the human player's hands with no mortgage on any of it.
    if (mode == Mode::Buy && property.houses < kHotel && WholeGroup(cell, buildable)) {
        SetHouses(cell, property.houses + 1);
    } else if (mode == Mode::Sell && property.houses > 0 && !property.mortgaged) {
        SetHouses(cell, property.houses - 1);
    } else if (mode == Mode::Mortgage && WholeGroup(cell, [](const Property& p) { return p.houses == 0; })) {
        property.mortgaged = !property.mortgaged;
    } else {
        return false;
    }
    return true;
}

void CellInfo::SetHouses(const std::string& cell, int houses) {
    properties.at(cell).houses = houses;
    RebuildModels(cell);
}

// Only the owner changes; houses and mortgage go along with the cell. A name that can't be owned
// is ignored.
void CellInfo::NewOwner(const std::string& cell, int player) {
    if (Holding* holding = FindHolding(cell)) {
        holding->owner = player;
        RebuildModels(cell);
    }
}

// Clears the cell and builds it again from the stored state, so that state must be changed before
// the call. The cell has to be one that `FindHolding` knows.
void CellInfo::RebuildModels(const std::string& cell) {
    Object* place = Owner().Find(cell);
    if (!place) return;
    place->DestroyChildren();
    const int owner = FindHolding(cell)->owner;
    if (owner != kNobody) ownerMark.at(owner).Instantiate(place);
    const int houses = properties.contains(cell) ? properties.at(cell).houses : 0;
    if (houses == kHotel) hotelPrefab.Instantiate(place).name = cell + "_H";
    // The remainder turns a hotel, 5, into no houses, while 3 stays 3. They are named after the
    // cell, as in "Red2_1" to "Red2_3".
    for (int i = 1; i <= houses % kHotel; ++i) housePrefab.Instantiate(place).name = fmt::format("{}_{}", cell, i);
}

void CellInfo::EndgameForPlayer(int player) {
    for (auto& [cell, property] : properties) {
        if (property.owner != player) continue;
        // Cleared before `SetHouses`, which rebuilds the models and would otherwise put the old
        // owner's mark back.
        property.owner = kNobody;
        SetHouses(cell, 0);
    }
    for (auto* holdings : {&railroads, &utilities}) {
        // Stations and utilities keep their owner and become mortgaged. The `|=` leaves the
        // mortgages of other players as they are.
        for (auto& [cell, holding] : *holdings) holding.mortgaged |= holding.owner == player;
    }
}

int CellInfo::Rent(const std::string& cell) const {
    const Property& property = properties.at(cell);
    if (property.mortgaged) return 0;
    if (property.houses > 0) return property.rent.at(property.houses);
    // Without the test for `kNobody`, a group that nobody owns would count as held by one owner. A
    // full group without houses on this cell pays double: 10 becomes 20. With houses, the rent
    // comes from the list alone.
    const bool holdsGroup =
        property.owner != kNobody && WholeGroup(cell, [&](const Property& p) { return p.owner == property.owner; });
    return property.rent.front() * (holdsGroup ? 2 : 1);
}

int CellInfo::Repairs(int perHouse, int perHotel) const {
    int bill = 0;
    for (const auto& [cell, property] : properties) {
        // A hotel replaces the price per house. At 25 a house and 100 a hotel, a cell with three
        // houses and one with a hotel cost 175.
        if (property.owner == currentPlayer) bill += property.houses == kHotel ? perHotel : property.houses * perHouse;
    }
    return bill;
}

int CellInfo::CountUnownedCells() const {
    const auto unowned = [](const auto& entry) { return entry.second.owner == kNobody; };
    return static_cast<int>(std::ranges::count_if(properties, unowned) + std::ranges::count_if(railroads, unowned) +
                            std::ranges::count_if(utilities, unowned));
}

int CellInfo::CountStations(int player) const {
    const auto owned = [player](const auto& entry) { return entry.second.owner == player; };
    return static_cast<int>(std::ranges::count_if(railroads, owned));
}

void CellInfo::Show(Card card) {
    // Stored even if the card has no view, in which case all views are hidden and the next click
    // still goes to closing it.
    shownCard = card;
    for (const auto& [kind, view] : cardViews) view->SetActive(kind == card);
}

void CellInfo::SetButtonsOnly(bool on) {
    buttonsOnly = on;
    if (passButton) passButton->SetActive(on);
}

void Panel::Show(const std::string& button) {
    Log::Debug("Pressed {}", button);
    auto& cells = Owner().Get<CellInfo>();
    // The last character is the number: "panel1" opens player 0, while "trade1" picks player 1.
    if (button.starts_with("panel")) cells.playerPanel = button.back() - '1';
    if (button.starts_with("trade")) cells.tradingPartner = button.back() - '0';
}

}  // namespace wt::board
