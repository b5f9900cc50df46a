/*
 * Forwards a refusal to the floating text, with its flag fixed.
 */
#include "board/walking/Refusal.h"

#include "view/energy/PlaceConverterPotionText.h"

namespace tv {

void showRefusal(Vec3 where, const char* reason) { PlaceConverterPotionText::show(where, reason, true); }

}
