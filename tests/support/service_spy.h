#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "vendors/vendors.h"

namespace wt {

/// Collects the calls that reach the local vendors while it lives. Make it after the runtime.
class ServiceSpy : public Tracked {
public:
    ServiceSpy() {
        Vendors::Get().log.written.Connect(this, [this](const ServiceCall& call) { calls.push_back(call); });
    }

    std::vector<ServiceCall> calls;

    /// The names of the calls to one service, in order.
    std::vector<std::string> Names(std::string_view service) const {
        std::vector<std::string> names;
        for (const ServiceCall& call : calls) {
            if (call.service == service) names.push_back(call.name);
        }
        return names;
    }

    int Count(std::string_view name) const {
        return static_cast<int>(std::ranges::count(calls, name, &ServiceCall::name));
    }

    /// The parameters of the latest call of that name, as JSON text; empty when there was none.
    std::string Last(std::string_view name) const {
        const auto call = std::ranges::find(calls.rbegin(), calls.rend(), name, &ServiceCall::name);
        return call == calls.rend() ? "" : call->params.Dump();
    }
};

}  // namespace wt
