/*
 * Plays the part of an ad network without one: calls are recorded, and the answers are made up
 * from the `AdMode` in the settings. Loads, shows and closes finish in tasks posted to the main
 * queue, so callers get their events after the call has returned. Those tasks hold a bare `this`,
 * so the service must outlive them. Each format has a slot, and one flag shared by them all keeps
 * a second ad from opening over the first.
 */
#include <array>

#include "engine/core/run/runtime.h"
#include "engine/core/tasks/main_queue.h"
#include "vendors/local/local_vendors.h"

namespace wt {
namespace {

using Kind = AdEvent::Kind;

class LocalAds : public AdService, LocalVendor {
public:
    explicit LocalAds(Vendors& vendors) : LocalVendor(vendors, "ads") {}

    std::string PlatformName() const override { return "local"; }

    void Start(const std::string& /*key*/, Action onStarted) override {
        Record("start");
        MainQueue::Post(std::move(onStarted));
    }

    void StartAppOpenAds() override { Record("startAppOpen"); }

    void Load(AdFormat format, const std::string& unit) override {
        Record("load", {{"format", NameOf(format)}});
        SlotOf(format).unit = unit;
        MainQueue::Post([this, format] {
            // With the slot filled first, the mode alone decides the outcome: `None` gives
            // LoadFailed, the others Loaded.
            SlotOf(format).filled = true;
            IsReady(format) ? Raise(Kind::Loaded, format) : Raise(Kind::LoadFailed, format, "NoFill");
        });
    }

    bool IsReady(AdFormat format) const override {
        return slots_[static_cast<size_t>(format)].filled && vendors_.settings.ads != AdMode::None;
    }

    void Show(AdFormat format, const std::string& placement) override {
        Record("show", {{"format", NameOf(format)}, {"placement", placement}});
        // Settled now, before the slot is emptied, and carried into the task. Of two calls in one
        // frame, the second finds `onScreen_` set and ends in DisplayFailed.
        const bool playable = IsReady(format) && !onScreen_ && vendors_.settings.ads != AdMode::Fail;
        SlotOf(format).filled = false;
        SlotOf(format).placement = placement;
        // Or-ed in, so that a refused call does not clear the flag of an ad that is still up.
        onScreen_ |= playable;
        MainQueue::Post([this, format, playable] { playable ? Display(format) : End(Kind::DisplayFailed, format); });
    }

    void SetVisible(AdFormat format, bool visible) override {
        Record(visible ? "show" : "hide", {{"format", NameOf(format)}});
    }

    void SetExtra(AdFormat format, std::string_view key, std::string_view value) override {
        Record("setExtra", {{"format", NameOf(format)}, {std::string(key), value}});
    }

private:
    struct Slot {
        std::string unit;
        std::string placement;
        bool filled = false;
    };

    Slot& SlotOf(AdFormat format) { return slots_[static_cast<size_t>(format)]; }

    void Display(AdFormat format) {
        Runtime::SetPaused(true);
        Raise(Kind::Displayed, format);
        Raise(Kind::Revenue, format);
        // The presenter has to call this in the end, or the game stays paused and later shows are
        // refused.
        const auto close = [this, format](bool watched) { MainQueue::Post([=, this] { Close(format, watched); }); };
        if (vendors_.settings.ads == AdMode::Show && vendors_.presenter) {
            vendors_.presenter->ShowAd(format == AdFormat::Rewarded, close);
        } else {
            // With nobody to present the ad it closes by itself, and counts as watched unless the
            // mode is `Close`.
            close(vendors_.settings.ads != AdMode::Close);
        }
    }

    void Close(AdFormat format, bool watched) {
        onScreen_ = false;
        Runtime::SetPaused(false);
        // Goes out before Hidden, as listeners are promised.
        if (watched && format == AdFormat::Rewarded) Raise(Kind::Reward, format);
        End(Kind::Hidden, format);
    }

    void End(Kind kind, AdFormat format) {
        Raise(kind, format, kind == Kind::DisplayFailed ? "AdDisplayFailed" : "");
        // A card costs nothing to make, so a player who wants several in a row never waits for the next load.
        SlotOf(format).filled = true;
    }

    // `names` is indexed by the kind's value, so it must keep the order of `AdEvent::Kind`. The
    // record is made before listeners run, which puts it ahead of whatever they cause.
    void Raise(Kind kind, AdFormat format, const char* error = "") {
        static constexpr std::array names = {"loaded",  "loadFailed", "displayed", "displayFailed",
                                             "clicked", "revenue",    "reward",    "hidden"};
        Record(names.at(static_cast<size_t>(kind)), {{"format", NameOf(format)}});
        raised.Emit({kind, format, SlotOf(format).unit, SlotOf(format).placement, error, PlatformName()});
    }

    std::array<Slot, static_cast<size_t>(AdFormat::Count)> slots_;
    bool onScreen_ = false;
};

}  // namespace

void InstallLocalAds(Vendors& vendors) {
    vendors.ads = std::make_unique<LocalAds>(vendors);
}

}  // namespace wt
