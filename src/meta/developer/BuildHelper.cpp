/*
 * Registers the build facts as a component, describes its six fields by name, and puts the new
 * component into `m_instance` the moment it is created.
 */
#include "meta/developer/BuildHelper.h"

#include "meta/developer/ServiceHooks.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphics.h"

namespace tv {

TV_COMPONENT(BuildHelper, Component);

void BuildHelper::describe(Description<BuildHelper>& d)
{
    d.field("m_strClientVersion", &BuildHelper::m_strClientVersion);
    d.field("m_iMaxLevel", &BuildHelper::m_iMaxLevel);
    d.field("m_iTotalScenes", &BuildHelper::m_iTotalScenes);
    d.field("m_textVersion", &BuildHelper::m_textVersion);
    d.field("m_transLevelList", &BuildHelper::m_transLevelList);
    // ServiceHooks.h is included for the full type behind this handle.
    d.field("m_notificationsManager", &BuildHelper::m_notificationsManager);
}

void BuildHelper::onCreate() { m_instance = this; }

}
