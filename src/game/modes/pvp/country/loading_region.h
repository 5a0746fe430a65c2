#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/pictures/sprite.h"
#include "game/core/util/singleton.h"

namespace wt {

namespace ui {
class Image;
}

/// Asks once a run which country the player is in, and knows the flags.
class LoadingRegion : public Singleton<LoadingRegion> {
public:
    /// Saves hold the index, as a generated player's `avtID`.
    static constexpr std::array<std::string_view, 27> kCountries = {
        "US", "JP", "KR", "CA", "AU", "UK", "SG", "HK", "NZ", "TW", "DK", "DE", "FR", "IT",
        "ES", "CZ", "ZA", "AE", "MX", "BR", "ID", "PH", "MY", "RU", "TH", "VN", "IN"};

    std::string url;  ///< Set before it wakes; empty asks nobody.

    /// Empty until the answer has come.
    const std::string& Region() const { return region; }

    /// The world's flag for an unknown index or code.
    static Sprite Flag(int index);
    static Sprite Flag(std::string_view code);
    static void GetFlagByCountry(ui::Image& image, std::string_view code);
    static void GetRandomFlag(ui::Image& image);

private:
    void OnAwake() override;
    Routine IELookUp();

    std::string region;
};

}  // namespace wt
