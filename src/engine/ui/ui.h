#pragma once

// The canvas interface in one include.
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/controls.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/particles.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/system/canvas.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
