#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/io/json/json.h"

namespace wt {

/// The phone around the game: its host activity, its browser, its review flow and its vibration motor.
class HostService {
public:
    virtual ~HostService() = default;

    /// Calls a plug-in method of the host activity. The result is null when it returns nothing.
    virtual Json Call(std::string_view method, const Json::Array& arguments = {}) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void StartSocialKit() = 0;

    /// Both answer in a later frame. A successful request allows one launch.
    virtual void RequestReview(std::function<void(bool succeeded)> answer) = 0;
    virtual void LaunchReview(std::function<void(bool succeeded)> answer) = 0;

    virtual void StartHaptics() = 0;
    virtual void PlayHapticPop() = 0;
};

}  // namespace wt
