/*
 * Runs the daily grid of timed excavations: builds the cells, turns a tap into a site, and moves
 * that site from Normal through IsDigging and IsDugUnClaim to IsDugClaimed. The saved record holds
 * the truth, and SetState carries a change of state to the record, the cell's look and the label
 * at once. Init must come after Awake, as it uses the built cells, and before any tap, as it sets
 * the record. From then on a clock callback ends excavations whose time is up, while popups hand
 * back callbacks for paying, hurrying and claiming.
 */
#include "game/minigames/digging/sites/digging_site_controller.h"

#include "engine/anim/models.h"
#include "engine/input/input.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/geometry/primitives.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/pictures/shapes.h"
#include "engine/render/view/camera.h"
#include "game/core/data/achievement_handler.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/time/time_counter.h"
#include "game/core/util/game_utils.h"
#include "game/minigames/digging/pit/pit_view.h"
#include "game/minigames/digging/sites/digging_screen.h"
#include "game/monsters/effects/particle_kit.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/ui/audio/vibration_extension.h"
#include "game/ui/gui_manager.h"
#include "game/ui/theme.h"

namespace wt {
namespace {

using enum DiggingSiteState;

constexpr int kSites = DiggingSiteController::kSide * DiggingSiteController::kSide;
constexpr float kGridWidth = 10;
constexpr float kCell = kGridWidth / DiggingSiteController::kSide;
// With this much time or less left, an ad ends the excavation; with more, it halves the wait.
constexpr TimeSpan kSkippable = TimeSpan::FromHours(1);

// By the number of excavations already begun today: coins, and minutes.
constexpr int costDiggings[kSites] = {0, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 120};
// Read at the same index as the costs: the first excavation is free and takes 30 seconds, the
// sixteenth costs 120 coins and takes 4 hours.
constexpr float timeDiggings[kSites] = {0.5f, 1, 3, 5, 10, 15, 20, 30, 45, 60, 75, 90, 120, 150, 180, 240};

// `sites` is how many cells get this prize, and the amount is drawn between `least` and `most`.
struct Prize {
    int sites;
    BagAssetType kind;
    int id, least, most;
};

// The site counts must add up to at least `kSites`, since the deal reads one card for each cell: 6
// + 4 + 3 + 2 + 1 = 16.
constexpr Prize kPrizes[] = {{6, BagAssetType::Food, -1, 20, 40},
                             {4, BagAssetType::Coin, -2, 10, 30},
                             {3, BagAssetType::Item, ItemID::Ball_0, 1, 3},
                             {2, BagAssetType::Diamond, -3, 5, 10},
                             {1, BagAssetType::Item, ItemID::Ball_1, 1, 1}};

DiggingScreen& GridScreen() {
    return *GuiManager::Instance()->diggingScreen;
}

void AfterAd(const std::string& placement, const std::string& prize, Action grant) {
    GuiManager::Instance()->ticketController->ShowRewardNewVersion(std::move(grant), placement, prize);
}

Object& AddEarth(Object& site, const char* name, float height, int layer) {
    Object& earth = site.AddChild(name);
    // A cell is 2.5 wide and the block 2.3, which leaves a gap of 0.2 between neighbours.
    earth.SetLocalScale({kCell * 0.92f, height, kCell * 0.92f});
    earth.Add<MeshRenderer>(Models::GetMesh("props/earth_block_0")).tint = dig::EarthColor(layer);
    return earth;
}

/// A bed of dark soil in a timber frame, with a peg at each end of its lines.
Mesh GridFrame() {
    constexpr Color kTimber = Color::Hex(0xA9703F);
    constexpr float kRim = kGridWidth / 2 + 0.2f;
    Mesh mesh;
    // Lowered a little so that it does not share a plane with the markers, which lie at height 0.
    mesh.Append(Primitives::Plane(Vec2(2 * kRim)), Compose(kUp * -0.02f, kNoRotation), Color::Hex(0x6E4630));
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Quat side = Euler(0, turn, 0);
        mesh.Append(Primitives::Box({2 * kRim, 0.8f, 0.4f}), Compose(side * Vec3(0, 0.3f, kRim), side), kTimber);
        for (int peg = 0; peg < DiggingSiteController::kSide; ++peg) {
            // Peg 0 stands at the corner, -5.2, and the others on the lines between cells, at
            // -2.5, 0 and 2.5. Each side brings just one corner, so the four turns cover all
            // corners without doubling a peg.
            const Vec3 foot = side * Vec3(peg == 0 ? -kRim : peg * kCell - kGridWidth / 2, 0, kRim);
            mesh.Append(*Models::GetMesh("props/fence_post"), Compose(foot, kNoRotation, Vec3(2.6f)));
        }
    }
    return mesh;
}

}  // namespace

void DealDiggingSites(DiggingDataRuntime& record) {
    std::vector<const Prize*> deck;
    // One card for each site, so that shuffling changes where the prizes lie but not how many
    // there are of each.
    for (const Prize& prize : kPrizes) deck.insert(deck.end(), prize.sites, &prize);
    Random::Shuffle(deck);

    record.diggingTime = 0;
    while (record.diggingSiteDatas.size() < kSites) record.diggingSiteDatas.push_back({});
    for (int index = 0; index < kSites; ++index) {
        DiggingSiteData& site = record.diggingSiteDatas[index];
        site.X = index / DiggingSiteController::kSide;
        site.Y = index % DiggingSiteController::kSide;
        site.rewardID = deck[index]->id;
        site.bagAssetType = deck[index]->kind;
        site.ammount = Random::Range(deck[index]->least, deck[index]->most + 1);
        // Excavations still under way count as begun today. With three of them running, the next
        // one is priced at index 3: 20 coins and 5 minutes. Sites in any other state, unclaimed
        // finds included, go back to Normal.
        if (site.diggingSiteState == IsDigging) {
            ++record.diggingTime;
        } else {
            site.diggingSiteState = Normal;
        }
    }
}

// Makes the parts for all states at once, with the earth lower at each stage: 0.7, 0.4, then 0.1.
// Show has to follow, to pick the ones that fit the state.
void DiggingSite::Build() {
    undug = AddEarth(Owner(), "Undug", 0.7f, 0);
    digging = AddEarth(Owner(), "Digging", 0.4f, 1);
    ParticleSettings dust = fx::Rising(Shapes::Star(), {theme::kSand}, 5, 0.15f, 1);
    dust.loop = true;
    // The dust loops without end, but it belongs to the "Digging" object and so goes when Show
    // hides that.
    digging->Add<ParticleSystem>(dust);
    dug = AddEarth(Owner(), "Dug", 0.1f, 2);
    marker = Owner().AddChild("Marker");
    marker->Add<MeshRenderer>(Share(Primitives::Plane(Vec2(kCell * 1.05f))), Material::Unlit(kWhite));
    present = Owner().AddChild("Present");
    Models::Spawn("items/box_normal", present).Owner().SetLocalScale(2.4f);
}

void DiggingSite::Show(DiggingSiteState state) {
    undug->SetActive(state == Normal);
    digging->SetActive(state == IsDigging);
    dug->SetActive(state == IsDugUnClaim || state == IsDugClaimed);
    present->SetActive(state == IsDugUnClaim);
}

void DiggingSiteController::Awake() {
    Owner().AddChild("Frame").Add<MeshRenderer>(Share(GridFrame()));
    for (int index = 0; index < kSites; ++index) {
        const float middle = (kSide - 1) / 2.0f;
        // Index 0 lands at (-3.75, 0, 3.75) and index 15 at (3.75, 0, -3.75): columns run along +x
        // and rows along -z. OnClick_DiggingSite inverts this, so the two must change together.
        const Vec3 place = Vec3(index % kSide - middle, 0, middle - index / kSide) * kCell;
        sites.emplace_back(Owner().AddChild<DiggingSite>("Site", place))->Build();
        // Varies the quarter turns without randomness, so a cell looks the same on each visit.
        sites.back()->undug->SetLocalEuler({0, 90.0f * (index * 7 % 5), 0});
        // Adding the row shifts the pattern by one on each line, which makes a chequerboard: sites
        // 0 and 4, one above the other, get shades 0 and 1.
        sites.back()->undug->Get<MeshRenderer>().tint = dig::EarthColor((index + index / kSide) % 2);
    }
}

void DiggingSiteController::OnDisable() {
    if (clock_) clock_->RemoveEventCounterCallBack(this, &DiggingSiteController::OnTick);
}

void DiggingSiteController::Init(DiggingDataRuntime& record) {
    // The record is kept by pointer, not copied, so it must outlive the use of this grid.
    record_ = &record;
    // Cleared before the states are set below, because Describe would otherwise write to the label
    // of an earlier visit.
    selected_ = -1;
    dialog_ = nullptr;
    // A record with too few sites is dealt at once. The day check has to come before the entry
    // time is overwritten further down.
    if (record.diggingSiteDatas.size() < kSites ||
        RealTimeCounter::CheckIfPassADay(record.GetLastTimeEnterDiggingSite()))
        DealDiggingSites(record);
    for (int index = 0; index < kSites; ++index) {
        const DiggingSiteState state = Data(index).diggingSiteState;
        state == IsDigging ? OnStartDigging(index) : SetState(index, state);
        sites[index]->marker->SetActive(false);
    }
    record.SetLastTimeEnterDiggingSite(RealTimeCounter::CurrentDate());
    GridScreen().Init([this] { OnClick_DiggingSite(); });
    clock_ = RealTimeCounter::Instance();
    clock_->AddEventCounterCallBack(this, &DiggingSiteController::OnTick);
}

void DiggingSiteController::OnClick_DiggingSite() {
    const Ray ray = Camera::Main()->ScreenToRay(Input::PointerPosition());
    // A ray that is level or points upwards cannot meet the ground ahead of the camera, and a
    // level one would divide by zero below.
    if (ray.direction.y >= 0) return;
    const float distance = (Owner().Position().y - ray.origin.y) / ray.direction.y;
    // Meets the plane of the grid, then counts in cells from its corner. A hit at local (-3.75, 0,
    // 3.75) becomes 0.5 and 3.5, which gives y = 0 and x = 3 - 3 = 0, site 0.
    const Vec3 hit = (Owner().ToLocal(ray.origin + ray.direction * distance) + kGridWidth / 2) / kCell;
    const int x = kSide - 1 - static_cast<int>(std::floor(hit.z));
    // Floor, not a bare cast: -0.3 must become -1 and be rejected, where a cast would give 0 and
    // select the edge cell.
    const int y = static_cast<int>(std::floor(hit.x));
    if (!IsValidXY(x, y)) return;
    // Tapping the selected site again skips the selection effects and just opens its popup.
    if (const int index = x * kSide + y; index != selected_) Select(index);
    OpenPopup(selected_);
}

void DiggingSiteController::Select(int index) {
    if (dialog_) dialog_->Hide();
    if (selected_ >= 0) sites[selected_]->marker->SetActive(false);
    // Set before Describe, which ignores any site but the selected one.
    selected_ = index;
    sites[index]->marker->SetActive(true);
    dialog_ = GridScreen().GetNextDialog();
    dialog_->Show(sites[index]->Owner());
    Describe(index);
    if (Data(index).diggingSiteState != IsDugUnClaim) return;
    Tweens::ShakeScale(sites[index]->present, 1, Vec3(0.5f));
    VibrationExtension::VibGiftBox();
}

void DiggingSiteController::Describe(int index) {
    // The label belongs to the selected site alone. The check also guards `dialog_`, which Select
    // sets together with `selected_`.
    if (index != selected_) return;
    const DiggingSiteData& site = Data(index);
    switch (site.diggingSiteState) {
        case Normal: return dialog_->Say("Tap to Excavate!");
        case IsDigging: return dialog_->Say("Is Excavating...");
        case IsDugUnClaim: return dialog_->Say("Claim Now!");
        case IsDugClaimed:
            return dialog_->Say(
                fmt::format("{} {}", site.ammount, AssetManager::GetRewardName(site.bagAssetType, site.rewardID)),
                AssetManager::GetRewardIcon(site.bagAssetType, site.rewardID));
    }
}

void DiggingSiteController::OpenPopup(int index) {
    switch (Data(index).diggingSiteState) {
        case Normal: return OfferExcavation(index);
        case IsDugUnClaim: return OnClaimDigging(index);
        case IsDugClaimed: return;
        case IsDigging:
            return GridScreen().reducePopup->Offer(TimeLeft(index) <= kSkippable, [this, index] {
                // The time left is checked again on accepting and again in the ad's callback, as
                // the clock runs on meanwhile. An offer made at 61 minutes that is granted at 59
                // ends the excavation instead of halving it.
                AfterAd("", TimeLeft(index) <= kSkippable ? "Finish digging" : "Dig faster", [this, index] {
                    TimeLeft(index) <= kSkippable ? OnInstantlyCompleteDiggingSite(index) : OnReduceDiggingTime(index);
                });
            });
    }
}

void DiggingSiteController::OfferExcavation(int index) {
    // Past the sixteenth excavation, the last price and duration go on applying.
    const int turn = std::clamp(record_->diggingTime, 0, kSites - 1);
    const int cost = costDiggings[turn];
    const TimeSpan duration = TimeSpan::FromMinutes(timeDiggings[turn]);
    const bool byAd = DataManager::InstanceUserData().coin < cost;
    const Action begin = [=, this] {
        // The end is stored as a point in time, so digging goes on while the game is closed. It is
        // written before the state changes, because OnTick trusts it for any site in IsDigging.
        Data(index).doneDiggingTime = (RealTimeCounter::Now() + duration).ToBinaryText();
        OnStartDigging(index);
        ++record_->diggingTime;
    };
    GridScreen().costPopup->Offer(cost, duration, byAd, [=] {
        if (byAd) return AfterAd("digging_ticket", "Start digging", begin);
        DataManager::InstanceUserData().AddCoin(-cost, 0.5f, "Digging");
        begin();
    });
}

// Zero or negative once the end has passed.
TimeSpan DiggingSiteController::TimeLeft(int index) const {
    return DateTime::FromBinaryText(Data(index).doneDiggingTime) - RealTimeCounter::Now();
}

void DiggingSiteController::SetState(int index, DiggingSiteState state) {
    Data(index).diggingSiteState = state;
    sites[index]->Show(state);
    Describe(index);
}

void DiggingSiteController::OnStartDigging(int index) {
    SetState(index, IsDigging);
    AchievementHandler::OnPerformAchievementQuest(AchievementType::DigSlot, 1);
}

void DiggingSiteController::OnTick(DateTime /*now*/) {
    for (int index = 0; index < kSites; ++index) {
        if (Data(index).diggingSiteState != IsDigging) continue;
        // This also catches excavations that ran out while the player was away: Init shows them as
        // digging, and the next tick turns them into finds.
        if (TimeLeft(index) <= TimeSpan()) {
            OnStopDigging(index);
        } else if (index == selected_) {
            dialog_->Say("Claim In:\n" + GameUtils::ClockText(TimeLeft(index)));
        }
    }
}

void DiggingSiteController::OnStopDigging(int index) {
    SetState(index, IsDugUnClaim);
}

void DiggingSiteController::OnReduceDiggingTime(int index) {
    // Halves what is left, not the whole duration: with 3 hours to go, the new end is 90 minutes
    // from now.
    const TimeSpan half = TimeSpan::FromTicks(TimeLeft(index).Ticks() / 2);
    Data(index).doneDiggingTime = (RealTimeCounter::Now() + half).ToBinaryText();
}

void DiggingSiteController::OnInstantlyCompleteDiggingSite(int index) {
    // Moves the stored end to now, so that the record agrees with the new state.
    Data(index).doneDiggingTime = RealTimeCounter::Now().ToBinaryText();
    OnStopDigging(index);
}

void DiggingSiteController::OnClaimDigging(int index) {
    DiggingSiteData& site = Data(index);
    // The flag is spent by the first claim, whatever its name says. The artifact is written into
    // the site itself, so reopening the popup or describing the site later shows the same prize.
    if (std::exchange(record_->isFirstTimeEnterSite, false)) {
        site.rewardID = ItemID::Artifact;
        site.bagAssetType = BagAssetType::Item;
        site.ammount = 1;
    }
    // The state changes in the callback, so the find stays claimable until the button is pressed.
    GridScreen().rewardPopup->Offer(site.bagAssetType, site.rewardID, site.ammount,
                                    [this, index] { SetState(index, IsDugClaimed); });
}

}  // namespace wt
