#include "board/walking/Refusal.h"

#include "core/PrefabManager.h"
#include "platform/scene/Scene.h"
#include "view/energy/PlaceConverterPotionText.h"

namespace tv {

void showRefusal(Vec3 where, const char* reason)
{
    Object& text = world().spawn(PrefabManager::Instance()->m_goMoveUpText);
    text.getAllBelow<PlaceConverterPotionText>().at(0)->startMoving(where, reason, true);
}

}
