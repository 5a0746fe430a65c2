#pragma once

#include <string>

namespace wt {

/// What the game may ask about the device. On the desktop the answers come from the settings.
struct DeviceFacts {
    bool online = true;
    int memoryMb = 4096;  ///< 0 when unknown.
    int sdkLevel = 33;    ///< 0 when unknown.

    static DeviceFacts& Current();
};

/// Opens a web address in the user's browser. False for any other address, and when the game has no window.
bool OpenInBrowser(const std::string& url);

}  // namespace wt
