#pragma once

// What nearly every component's source file needs.
#include "platform/data/Description.h"
#include "platform/math/Random.h"
#include "platform/scene/Timing.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
