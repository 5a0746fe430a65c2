/*
 * Runs the consent flow as a chain of callbacks: update the consent state, load the form, show it.
 * Each step starts from the previous one's answer, and an error is logged and ends the chain.
 */
#include "game/services/ads/ump_manager.h"

#include "engine/core/diagnostics/log.h"
#include "vendors/vendors.h"

namespace wt {
namespace {

ConsentService& Consent() {
    return *Vendors::Get().consent;
}

bool Succeeded(const std::string& error) {
    if (!error.empty()) Log::Error("consent: {}", error);
    return error.empty();
}

}  // namespace

void UmpManager::LoadUMP() {
    Consent().RequestUpdate(/*underAgeOfConsent=*/false, OnConsentInfoUpdated);
}

void UmpManager::OnConsentInfoUpdated(const std::string& error) {
    if (Succeeded(error) && Consent().IsFormAvailable()) LoadConsentForm();
}

void UmpManager::LoadConsentForm() {
    Consent().LoadForm(OnLoadConsentForm);
}

void UmpManager::OnLoadConsentForm(const std::string& error) {
    // The form is loaded whenever one is available, but shown only if consent is still required.
    if (Succeeded(error) && Consent().Status() == ConsentStatus::Required) Consent().ShowForm(OnShowForm);
}

void UmpManager::OnShowForm(const std::string& error) {
    // Called just to log an error; no step follows.
    Succeeded(error);
}

}  // namespace wt
