#pragma once

#include <array>
#include <string_view>

// The keys that mean something to both the content compiler and the game.

namespace wt::map_keys {

/// Ground tiles lie between four cells. A surface's own name is the tile that it fills; with one of these endings
/// it is the tile on which it covers the south-west cell, the two southern ones, or all but the north-east one.
inline constexpr std::string_view kCorner = "_corner";
inline constexpr std::array<std::string_view, 3> kEdges = {"_edge0", "_edge1", "_edge2"};
inline constexpr std::string_view kNotch = "_notch";

/// Decor with a behaviour of its own.
inline constexpr std::string_view kBarrier = "barrier";
inline constexpr std::string_view kHookPole = "hook_pole";
inline constexpr std::string_view kLandingPole = "landing_pole";
inline constexpr std::string_view kTourGym1 = "tour_gym1";
inline constexpr std::string_view kTourLegend = "tour_legend";
inline constexpr std::string_view kTourGym2 = "tour_gym2";

/// A card duel or sort spot lies this many units south of the middle of its stall, whose keeper stands the other
/// distance behind that middle, between the counter and the back posts.
inline constexpr std::string_view kStall = "stall";
inline constexpr float kStallSpotAhead = 1.7f;
inline constexpr float kStallKeeperBehind = 0.3f;

}  // namespace wt::map_keys
