#pragma once

// What a screen's header needs in order to name its controls and declare its layout.

#include "engine/engine.h"

namespace wt::ui {
class Box;
class Button;
class Canvas;
class DimLayer;
class Group;
class Image;
class Joystick;
class Layout;
class RawImage;
class Rect;
class RecyclingList;
class ScrollView;
class Slider;
class Text;
class TextInput;
}  // namespace wt::ui

namespace wt::kit {
class ItemSlot;
class Meter;
class Skin;
class TabBar;
class Widget;
}  // namespace wt::kit
