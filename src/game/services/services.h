#pragma once

#include <string>

namespace wt {

class Object;

/// Builds the services that last the whole run: analytics, attribution, ads, consent, the host bridge and the screens
/// of the local vendors. Call it once, for the boot scene, after the data manager is added.
void BuildServices(Object& sceneRoot);

/// Opens the game's page on its social network.
void OpenSocialPage();

void OpenUrl(const std::string& url);

}  // namespace wt
