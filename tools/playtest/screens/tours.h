#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace wt::playtest {

/// Says that the screen of that name is up and at rest. The layout test audits it; the gallery takes its picture.
using Look = std::function<void(const std::string& screen)>;

/// A walk through the screens and popups of one feature.
struct Tour {
    std::string name;  ///< Letters and digits only.
    /// Gets the game at its boot screen.
    void (*walk)(Driver& game, const Look& look);
    std::string profile = "all-unlocked";
};

const std::vector<Tour>& AllTours();

/// Starts the game in a window of that size, and walks the tour.
void Walk(const Tour& tour, IVec2 window, const std::function<void(Driver&, const std::string& screen)>& look);

/// Boots, and closes whatever opens by itself over the home screen.
void BootToHome(Driver& game);

/// Lets the game run that long, in game seconds, then looks at `screen`.
void LookAfter(Driver& game, const Look& look, float seconds, const char* screen);
/// Taps `target` once it can be tapped, and looks at `screen` when it has had `seconds` to settle.
void TapAndLook(Driver& game, const Look& look, const char* target, const char* screen, float seconds = 1);

}  // namespace wt::playtest
