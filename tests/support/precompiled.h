#include "engine/precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
