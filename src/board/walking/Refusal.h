#pragma once

#include "platform/math/Math.h"

namespace tv {

inline constexpr const char* c_notEnoughEnergy = "Not enough energy";

/// Lets the reason why something cannot be done rise from that point, with the error sound.
void showRefusal(Vec3 where, const char* reason);

}
