#pragma once

#include "engine/math/color.h"

/// The one look of the interface. Lengths are units of the 1080 x 1920 canvas.
namespace wt::theme {

inline constexpr Color kInk = Color::Hex(0x2B2D4A);
inline constexpr Color kInkSoft = Color::Hex(0x7A7092);  ///< Secondary text on cream.
inline constexpr Color kCream = Color::Hex(0xFFF6E3);
inline constexpr Color kSand = Color::Hex(0xF0DFBC);  ///< Hollows in cream.
inline constexpr Color kPaper = Color::Hex(0xFFFFFF);
inline constexpr Color kGo = Color::Hex(0x5CC84A);
inline constexpr Color kInfo = Color::Hex(0x3FA9F5);
inline constexpr Color kGold = Color::Hex(0xFFC83D);
inline constexpr Color kOrange = Color::Hex(0xFF9838);
inline constexpr Color kDanger = Color::Hex(0xF2594B);
inline constexpr Color kAd = Color::Hex(0x9B6BF2);
inline constexpr Color kPink = Color::Hex(0xFF6F9C);
inline constexpr Color kTeal = Color::Hex(0x2EC4B6);
inline constexpr Color kNight = Color::Hex(0x4B4F8F);
inline constexpr Color kMuted = Color::Hex(0xA9B1CC);
inline constexpr Color kGlass = kInk.WithAlpha(0.62f);  ///< Behind white text that lies over the world.
inline constexpr Color kDim = Color::Hex(0x14123F, 0.75f);
/// What is switched off, or not had yet, fades to lavender: its darks to a soft ink, its lights to a pale lilac.
inline constexpr Color kOffInk = Color::Hex(0x56598C);
inline constexpr Color kOffPaper = Color::Hex(0xE4DEF7);

/// By element id: Grass, Fire, Water, Ghost, Ice, Electric.
inline constexpr Color kElements[] = {Color::Hex(0x62C554), Color::Hex(0xFF7043), Color::Hex(0x3D9BF2),
                                      Color::Hex(0x8E6BD9), Color::Hex(0x8FE0F0), Color::Hex(0xFFD23F)};

/// The darker tone of a colour, for lips and undersides. Blue fades least, so it stays rich and never turns grey.
constexpr Color Shade(Color color) {
    return {color.r * color.r * 0.45f + color.r * 0.4f, color.g * 0.74f, color.b * 0.84f, color.a};
}

/// The colour mixed with white.
constexpr Color Pale(Color color, float amount = 0.3f) {
    return Lerp(color, kWhite.WithAlpha(color.a), amount);
}

inline constexpr float kWidth = 1080;
inline constexpr float kHeight = 1920;
inline constexpr float kMargin = 32;
inline constexpr float kGap = 24;
inline constexpr float kTap = 126;  ///< The least tap area, each way.
inline constexpr float kOutline = 6;
inline constexpr float kRadius = 32;
inline constexpr float kPanelRadius = 52;
inline constexpr float kLip = 12;
inline constexpr float kButtonWidth = 400;
inline constexpr float kButtonHeight = 132;
inline constexpr float kPopupWidth = 920;

inline constexpr float kTextSmall = 32;
inline constexpr float kTextBody = 40;
inline constexpr float kTextLarge = 52;
inline constexpr float kTextTitle = 68;
inline constexpr float kTextHuge = 110;
inline constexpr float kTextLeast = 30;  ///< Text shrinks to fit, but never below this.
/// The counts and stats on cards, tiles and badges, which are read at a glance among pictures.
inline constexpr float kTextBadge = 40;

/// What is drawn over what, across every scene's canvas.
namespace order {
inline constexpr int kScreens = 0;
inline constexpr int kLifted = 2;  ///< A control raised above a tutorial's dim layer.
inline constexpr int kModeScene = 4;
inline constexpr int kGiftBox = 8;
inline constexpr int kAdGate = 10;
inline constexpr int kReward = 20;
inline constexpr int kTutorial = 30;
inline constexpr int kAdWait = 40;
inline constexpr int kToast = 50;
inline constexpr int kFade = 60;
inline constexpr int kTransition = 70;
inline constexpr int kVendor = 100;  ///< Ads, the store sheet and the consent form.
}  // namespace order

/// Among the see-through things of the world that are drawn over everything: a fighter's label and the numbers that
/// hop over it come after the bursts and sparks of hits, which would otherwise hide them.
inline constexpr int kWorldLabelOrder = 10;

}  // namespace wt::theme
