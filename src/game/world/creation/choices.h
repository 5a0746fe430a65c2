#pragma once

#include <array>

#include "game/core/data/ids.h"

/// What a new player picks from.
namespace wt::creation {

enum Gender : int { kMale, kFemale, kGenderCount };

inline constexpr int kLooksPerGender = 3;
/// The equipment id of each gender's first look; the others follow it.
inline constexpr std::array<int, kGenderCount> kFirstSkin = {EquipmentID::Male_Skin_1, EquipmentID::Female_Skin_1};

struct Starter {
    int species;
    int element;
};

/// From left to right.
inline constexpr std::array<Starter, 3> kStarters = {
    {{StarterID::Water, Element::Water}, {StarterID::Fire, Element::Fire}, {StarterID::Grass, Element::Grass}}};
inline constexpr int kStarterCount = static_cast<int>(kStarters.size());

}  // namespace wt::creation
