/*
 * Gives access to the runtime's device facts, and passes web addresses to the browser only while a
 * window of the game has keyboard focus.
 */
#include "engine/platform/device_facts.h"

#include <SDL.h>

#include "engine/core/run/runtime.h"

namespace wt {

DeviceFacts& DeviceFacts::Current() {
    return Runtime::Get<DeviceFacts>();
}

bool OpenInBrowser(const std::string& url) {
    const bool isWebAddress = url.starts_with("https://") || url.starts_with("http://");
    return isWebAddress && SDL_GetKeyboardFocus() != nullptr && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace wt
