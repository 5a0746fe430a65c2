/*
 * Turns the fetched remote values into settings for ads, offers and early rewards.
 * FetchRemoteValues starts the request, and its callback hands the JSON to ReadRemoteValues, which
 * reads it through a short-lived RemoteValues. Single values are overwritten on every read, so a
 * missing key sets them to 0 or false, while a list that is missing, too short or malformed leaves
 * the earlier one in place. The food rewards are pushed into the battle table last, once their
 * list is settled.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/diagnostics/log.h"
#include "game/core/data/data_manager.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_manager.h"
#include "vendors/vendors.h"

namespace wt {
namespace {

constexpr size_t kLineUpSlotCount = 3;
/// The rows of the battle-reward table whose food is set from the remote values early in the story.
constexpr std::array kCheckpointRewardRows = {0, 5, 6, 7};
/// Keeps a remote number within what an int holds.
constexpr float kLargestNumber = 1e9f;

// Accepts the text only if the whole of it, less outer spaces and tabs, is one number: " 12 "
// gives 12, while "12s" and blank text give nothing. The finite check matters for floats, since
// from_chars also reads "inf" and "nan".
template <class Number>
std::optional<Number> Parse(std::string text) {
    text.erase(0, text.find_first_not_of(" \t"));
    text.erase(text.find_last_not_of(" \t") + 1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// The fetched values. A missing key reads as 0, false or empty text.
class RemoteValues {
public:
    // Holds a reference, so the JSON must outlive this reader.
    explicit RemoteValues(const Json& values) : values_(values) {}

    std::string Text(std::string_view key) const {
        const Json* value = values_.Find(key);
        if (!value || value->IsNull()) return "";
        // Other JSON types become their text form, so the number 30 and the string "30" read alike
        // further on.
        return value->IsString() ? value->AsString() : value->Dump();
    }

    // The match is exact: "True" or " 1" reads as false.
    bool Bool(std::string_view key) const { return Text(key) == "true" || Text(key) == "1"; }

    float Number(std::string_view key) const {
        // The clamp makes the later cast to int well defined, as 1e9 lies below the largest 32-bit
        // int.
        return std::clamp(Parse<float>(Text(key)).value_or(0), -kLargestNumber, kLargestNumber);
    }

    /// A comma list. Nothing when it is empty or too short.
    std::optional<std::vector<std::string>> Texts(std::string_view key, size_t least) const {
        const std::string text = Text(key);
        if (text.empty()) return std::nullopt;
        // Starts with one empty entry and opens another at each comma, so "a,,b" gives three
        // entries, the middle one empty. Spaces stay in the entries; only Ints trims them, through
        // Parse.
        std::vector<std::string> entries(1);
        for (const char letter : text) {
            if (letter == ',') {
                entries.emplace_back();
            } else {
                entries.back().push_back(letter);
            }
        }
        if (entries.size() >= least) return entries;
        Log::Warning("remote value '{}' is ignored: it needs {} entries", key, least);
        return std::nullopt;
    }

    /// Nothing also when an entry is no whole number.
    std::optional<std::vector<int>> Ints(std::string_view key, size_t least) const {
        const auto entries = Texts(key, least);
        if (!entries) return std::nullopt;
        std::vector<int> numbers;
        // One bad entry rejects the whole list, so callers never get half of it: "1, 2,3" gives 1,
        // 2, 3, but "1,,3" gives nothing.
        for (const std::string& entry : *entries) {
            const auto number = Parse<int>(entry);
            if (!number) {
                Log::Warning("remote value '{}' is ignored: '{}' is not a whole number", key, entry);
                return std::nullopt;
            }
            numbers.push_back(*number);
        }
        return numbers;
    }

    void ReadOfferRow(std::string_view key, UserOfferID& row) const {
        // Entries beyond the row's size are ignored, and a rejected list leaves the row untouched.
        if (const auto ids = Ints(key, row.size())) std::copy_n(ids->begin(), row.size(), row.begin());
    }

private:
    const Json& values_;
};

}  // namespace

void FirebaseManager::FetchRemoteValues() {
    Log::Guarded("the remote fetch", [this] {
        Vendors::Get().remote->Fetch([self = Ref(this)](const std::optional<Json>& values) {
            Log::Debug("{}", values ? "Fetch completed successfully!" : "Fetch encountered an error.");
            // The manager may be gone by the time the answer comes, and a failed fetch carries no
            // values; either way the present settings stay.
            if (self && values) self->ReadRemoteValues(*values);
        });
    });
    remoteDone = true;
}

void FirebaseManager::ReadRemoteValues(const Json& values) {
    const RemoteValues remote(values);
    showOpenAds = remote.Bool("show_open_ads");
    levelToDisableAdsUpgrade = static_cast<int>(remote.Number("level_To_DisableAdsUpgrade"));
    timeShowInters = remote.Number("time_show_inters");
    timeShowFirstInters = remote.Number("time_show_first_inters");
    timeShowMonopolyInter = remote.Number("time_inters_monopoly");
    timeShowTowerInter = remote.Number("time_inters_tower");
    if (const Ref<AdsController> ads = AdsController::Instance()) {
        // The ads controller gets the two waits scaled by the user's factor, while the manager
        // keeps them unscaled: 60 with a factor of 0.5 gives the controller 30.
        const float capping = DataManager::InstanceUserData().intersCappingAdjusted;
        ads->timeShowInterMonopolyValue = timeShowMonopolyInter * capping;
        ads->timeShowTowerValue = timeShowTowerInter * capping;
    }

    if (const auto keys = remote.Texts("check_points", checkPoints.size())) {
        std::copy_n(keys->begin(), checkPoints.size(), checkPoints.begin());
    }
    remote.ReadOfferRow("user_free_offer", userFreeOffer);
    remote.ReadOfferRow("user_reward1_offer", userReward1Offer);
    remote.ReadOfferRow("user_reward2_offer", userReward2Offer);
    remote.ReadOfferRow("user_Iap1_offer", userIap1Offer);
    remote.ReadOfferRow("user_Iap2_offer", userIap2Offer);
    adsUnlockSlotPet = remote.Ints("ads_unlock_slot_pet", kLineUpSlotCount).value_or(adsUnlockSlotPet);
    rewardWinCheckpointFood =
        remote.Ints("reward_win_checkpoint_food", kCheckpointRewardRows.size()).value_or(rewardWinCheckpointFood);
    ApplyCheckpointFood();
}

void FirebaseManager::ApplyCheckpointFood() const {
    // Once the player has passed the checkpoint, the table's own rewards are left alone.
    if (DataManager::InstanceUserData().isPassNPCCheckpoint) return;
    for (size_t i = 0; i < kCheckpointRewardRows.size(); ++i) {
        // The list is matched to the rows by position: "10,20,30,40" puts 20 in row 5. The list
        // must hold at least as many entries as there are rows, or at() throws.
        DataManager::SetBattleFoodReward(kCheckpointRewardRows[i], rewardWinCheckpointFood.at(i));
    }
}

}  // namespace wt
