#pragma once

#include <string>

#include "game/core/util/singleton.h"

namespace wt {

/// Asks once per run whether the player must consent to personalised ads, and shows the form if so.
/// The consent service keeps the answer; an error ends the flow, and the game goes on.
class UmpManager : public Singleton<UmpManager> {
public:
    static void LoadUMP();

private:
    void Start() override { LoadUMP(); }

    static void OnConsentInfoUpdated(const std::string& error);
    static void LoadConsentForm();
    static void OnLoadConsentForm(const std::string& error);
    static void OnShowForm(const std::string& error);
};

}  // namespace wt
