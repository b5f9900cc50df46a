/*
 * Implements small scene utilities: destruction after a delay or on a click, removal of children,
 * and level names that sort. Targets are held as handles and tested before use, since the object
 * may have gone in the meantime.
 */
#include "core/SceneHelpers.h"

#include "core/Helpers.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(AutoDestroy, Component);
TV_COMPONENT(DestroyOnClick, Component);
TV_COMPONENT(CloseObjectivePopUp, DestroyOnClick);
TV_COMPONENT(RemoveChildren, Component);
TV_COMPONENT(TrackLevelNameHelper, Component);

void AutoDestroy::describe(Description<AutoDestroy>& d)
{
    d.field("m_bInvoke", &AutoDestroy::m_bInvoke);
    d.field("destroyDelay", &AutoDestroy::destroyDelay);
    d.field("m_goTarget", &AutoDestroy::m_goTarget);
    d.operation("startAutoDestroy", &AutoDestroy::startAutoDestroy);
}

void AutoDestroy::onFirstFrame()
{
    // Settled before the countdown below starts, because waitAndDestroy does nothing for an empty
    // target.
    if (!m_goTarget)
        m_goTarget = object();
    if (m_bInvoke)
        startAutoDestroy();
}

Routine AutoDestroy::waitAndDestroy(float _fDelay)
{
    co_await seconds(_fDelay);
    if (m_goTarget)
        m_goTarget->destroy();
}

void DestroyOnClick::describe(Description<DestroyOnClick>& d)
{
    d.field("m_goObjectToDestroy", &DestroyOnClick::m_goObjectToDestroy);
    d.operation("destroy", &DestroyOnClick::destroy);
}

void DestroyOnClick::destroy()
{
    if (!m_goObjectToDestroy)
        return;
    // The hook runs before the target is told to go.
    onDestroyOnClick();
    m_goObjectToDestroy->destroy();
}

void RemoveChildren::describe(Description<RemoveChildren>& d)
{
    d.operation("removeChildren", &RemoveChildren::removeChildren);
}

void RemoveChildren::removeChildren()
{
    // Counts down because destroyNow takes the child out at once, which would shift the ones after
    // it.
    for (size_t i = object().childCount(); i-- > 0;)
        object().child(i).destroyNow();
}

std::string TrackLevelNameHelper::strGetLevelName()
{
    const std::string& name = world().sceneName();
    const std::optional<int> number = parseWholeNumber(name);
    // Numbers from ten up, and names that are no number, come back unchanged: "12" stays "12".
    return number && *number < 10 ? "0" + name : name;
}

}
