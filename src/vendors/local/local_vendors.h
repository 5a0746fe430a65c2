#pragma once

#include "vendors/vendors.h"

namespace wt {

/// What every local vendor has: the settings, the presenter, and its own name in the service log.
class LocalVendor {
protected:
    LocalVendor(Vendors& vendors, const char* service) : vendors_(vendors), service_(service) {}

    void Record(std::string_view name, Json::Object params = {}) const {
        vendors_.log.Write(service_, name, std::move(params));
    }

    Vendors& vendors_;

private:
    const char* service_;
};

void InstallLocalAds(Vendors& vendors);
/// Analytics, attribution, metrics, remote values and push.
void InstallLocalReporting(Vendors& vendors);
/// Consent, store and host.
void InstallLocalPhone(Vendors& vendors);

}  // namespace wt
