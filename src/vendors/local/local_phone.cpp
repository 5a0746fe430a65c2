/*
 * Answers for consent, store and phone host from the settings and, where there is one, from the
 * presenter. Actions are written to the service log, and callbacks are run through `MainQueue`, so
 * a caller is not answered from inside its own call. The consent answer and owned products are
 * kept as keys in `Prefs`, while `updated_` and `open_` last only as long as their objects.
 * Several queued tasks capture `this`, so a service has to outlive the answers it still owes.
 */
#include <array>

#include "engine/core/tasks/main_queue.h"
#include "engine/io/storage/prefs.h"
#include "vendors/local/local_vendors.h"

namespace wt {
namespace {

constexpr const char* kConsentKey = "local_consent_personalised";
constexpr const char* kOwnedKeyPrefix = "local_store_owned_";
constexpr const char* kReviewThanks = "Thank you for your review!";

class LocalConsent : public ConsentService, LocalVendor {
public:
    explicit LocalConsent(Vendors& vendors) : LocalVendor(vendors, "consent") {}

    void RequestUpdate(bool underAgeOfConsent, Completion done) override {
        Record("requestUpdate", {{"underAgeOfConsent", underAgeOfConsent}});
        MainQueue::Post([this, done] {
            updated_ = true;
            done("");
        });
    }

    ConsentStatus Status() const override {
        // Until an update has been answered the status is Unknown, even when `Prefs` already holds
        // an answer. After that the stored key matters only in Required mode.
        if (!updated_) return ConsentStatus::Unknown;
        if (!IsFormAvailable()) return ConsentStatus::NotRequired;
        return Prefs::HasKey(kConsentKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
    }

    bool IsFormAvailable() const override { return updated_ && vendors_.settings.consent == ConsentMode::Required; }

    void LoadForm(Completion done) override {
        Record("loadForm");
        MainQueue::Post([done] { done(""); });
    }

    void ShowForm(Completion done) override {
        Record("showForm");
        const auto keep = [this, done](bool personalised) {
            Record("answered", {{"personalised", personalised}});
            // `Status` looks only for the key, so a refusal, stored as 0, counts as Obtained just
            // like a yes.
            Prefs::SetInt(kConsentKey, personalised);
            MainQueue::Post([done] { done(""); });
        };
        vendors_.presenter ? vendors_.presenter->ShowConsentForm(keep) : keep(true);
    }

private:
    bool updated_ = false;
};

class LocalStore : public StoreService, LocalVendor {
public:
    explicit LocalStore(Vendors& vendors) : LocalVendor(vendors, "store") {}

    void Purchase(const StoreProduct& product, std::function<void(PurchaseResult)> answer) override {
        Record("purchase", {{"product", product.id}, {"price", product.priceCents / 100.0}});
        // `exchange` hands back the old flag: false lets the first purchase go on with `open_` now
        // set, and true cancels a second one while the first stays open.
        if (std::exchange(open_, true)) return MainQueue::Post([answer] { answer(PurchaseResult::Cancelled); });

        // The id is copied because `product` is only a reference, and the answer may come after
        // this call has returned.
        const auto finish = [this, id = product.id, answer](PurchaseResult result) {
            MainQueue::Post([=, this] {
                // Indexed by `PurchaseResult`, so the order must follow the enum: Cancelled is 1
                // and is logged as "cancelled".
                static constexpr std::array names = {"bought", "cancelled", "failed"};
                Record(names.at(static_cast<size_t>(result)), {{"product", id}});
                // Cleared before the answer, so that the callback can begin the next purchase
                // itself.
                open_ = false;
                answer(result);
            });
        };
        const auto decide = [finish](bool yes) { finish(yes ? PurchaseResult::Bought : PurchaseResult::Cancelled); };
        const StoreMode mode = vendors_.settings.store;
        // Being offline fails a purchase in every mode, before the presenter is asked.
        if (mode == StoreMode::Fail || !vendors_.settings.device.online) {
            finish(PurchaseResult::Failed);
        } else if (mode == StoreMode::Ask && vendors_.presenter) {
            vendors_.presenter->ShowPurchase(product, decide);
        } else {
            // Reached for Buy, for Cancel, and for Ask without a presenter; only Cancel becomes a
            // no.
            decide(mode != StoreMode::Cancel);
        }
    }

    void Acknowledge(const std::string& productId) override {
        Record("acknowledge", {{"product", productId}});
        // A Bought result alone does not make a product owned; this key does.
        Prefs::SetInt(kOwnedKeyPrefix + productId, 1);
    }

    bool IsOwned(const std::string& productId) const override { return Prefs::HasKey(kOwnedKeyPrefix + productId); }

private:
    bool open_ = false;
};

class LocalHost : public HostService, LocalVendor {
public:
    explicit LocalHost(Vendors& vendors) : LocalVendor(vendors, "host") {}

    Json Call(std::string_view method, const Json::Array& arguments) override {
        Record(method, {{"args", arguments}});
        if (method == "showInAppReview") Notify(kReviewThanks);
        if (method == "isNetworkEnabled") return vendors_.settings.device.online;
        return {};
    }

    void OpenUrl(const std::string& url) override {
        Record("openUrl", {{"url", url}});
        if (!OpenInBrowser(url)) Notify("This page is not available here");
    }

    void StartSocialKit() override { Record("startSocialKit"); }

    void RequestReview(std::function<void(bool)> answer) override {
        Record("requestReview");
        // The setting is read when the task runs, so going offline after the call still changes
        // the answer.
        MainQueue::Post([this, answer] { answer(vendors_.settings.device.online); });
    }

    void LaunchReview(std::function<void(bool)> answer) override {
        Record("launchReview");
        Notify(kReviewThanks);
        MainQueue::Post([answer] { answer(true); });
    }

    // Written to the log directly, since `Record` would file it under "host".
    void StartHaptics() override { vendors_.log.Write("haptics", "init"); }
    void PlayHapticPop() override { vendors_.log.Write("haptics", "pop"); }

private:
    void Notify(const std::string& text) const {
        if (vendors_.presenter) vendors_.presenter->ShowNotice(text);
    }
};

}  // namespace

void InstallLocalPhone(Vendors& vendors) {
    vendors.consent = std::make_unique<LocalConsent>(vendors);
    vendors.store = std::make_unique<LocalStore>(vendors);
    vendors.host = std::make_unique<LocalHost>(vendors);
}

}  // namespace wt
