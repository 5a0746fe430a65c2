#pragma once

#include <functional>
#include <string>

namespace wt {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// Asks for, and keeps, the player's consent to personalised ads.
class ConsentService {
public:
    /// Comes in a later frame. The error is empty on success.
    using Completion = std::function<void(const std::string& error)>;

    virtual ~ConsentService() = default;

    virtual void RequestUpdate(bool underAgeOfConsent, Completion done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Completion done) = 0;
    /// Shows the form that was loaded.
    virtual void ShowForm(Completion done) = 0;
};

}  // namespace wt
