/*
 * Implements what components share: the live state, deferred destruction, and routines run by the
 * world's scheduler. The live state is worked out afresh from creation, the component's own
 * switch, its object and retirement, and the enable or disable hook runs just when the result
 * changes. It must therefore be refreshed whenever one of those inputs changes.
 */
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(Component, void);

void Component::describe(Description<Component>& d)
{
    d.field("enabled", &Component::m_enabled);
    d.operation("setEnabled", &Component::setEnabled);
}

Vec3 Component::position() const { return m_object->position(); }

void Component::setEnabled(bool enabled)
{
    m_enabled = enabled;
    refreshLive();
}

void Component::refreshLive()
{
    const bool live = m_created && m_enabled && m_object->isActiveInScene() && !isRetired();
    if (live == m_live)
        return;
    // Stored before the hook runs, so a hook that switches the component off again finds the new
    // state and triggers onDisable.
    m_live = live;
    if (live && !m_started)
        world().m_awaitingFirstFrame.emplace_back(this);
    guarded([&] { live ? onEnable() : onDisable(); });
}

void Component::destroy()
{
    if (!std::exchange(m_doomed, true))
        world().m_doomedComponents.emplace_back(this);
}

bool Component::isDoomed() const { return m_doomed || m_object->isDoomed(); }

void Component::start(Routine routine) { world().m_scheduler.start(*this, std::move(routine), nullptr); }

void Component::start(RoutineSlot& slot, Routine routine)
{
    world().m_scheduler.start(*this, std::move(routine), &slot);
}

// Takes its parameters by value: they then live in the coroutine's frame, whereas references would
// dangle once the caller returns.
static Routine waitThenCall(float delay, std::function<void()> action)
{
    co_await seconds(delay);
    action();
}

void Component::after(float delay, std::function<void()> action) { start(waitThenCall(delay, std::move(action))); }

void Component::stopAllRoutines() { world().m_scheduler.stopAllOf(*this); }

void Component::watchVisibility() { world().m_visibilityWatchers.push_back({this}); }

void Component::watchPlacement() { m_object->m_placementWatched = true; }

void Component::reportFailure(const std::exception& failure) const
{
    logError("{} on {}: {}", classOf(*this).name, m_object->path(), failure.what());
}

}
