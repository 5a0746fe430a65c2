#pragma once

// The core of the engine in one include: what nearly every behaviour uses.
#include "engine/core/diagnostics/log.h"
#include "engine/core/lifetime/signal.h"
#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
