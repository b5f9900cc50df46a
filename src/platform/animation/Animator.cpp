/*
 * Plays the states of an AnimationSet by moving scene objects each frame. Assembly sizes the
 * runtime arrays and enters the first state; creation then finds the target objects and remembers
 * how they stood, which later poses are offsets from. Each frame first tries the transitions, then
 * advances the clock, applies the pose and raises the events whose time was passed. States change
 * through `enter`, which resets the clock and the fade, whether the change comes from a transition
 * or a direct call.
 */
#include "platform/animation/Animator.h"

#include "platform/render/Drawables.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(Animator, Component);

namespace {
    // Bit n stands for channel n of a pose: 0 to 2 are position, 3 to 5 rotation, 6 to 8 scale and
    // 9 opacity. These masks must follow the order of `c_restPose`.
    constexpr unsigned c_positionChannels = 0b111;
    constexpr unsigned c_rotationChannels = 0b111 << 3;
    constexpr unsigned c_scaleChannels = 0b111 << 6;
    constexpr unsigned c_opacityChannel = 1 << 9;

    // Looks below the object first and only then climbs through the ancestors, so a match below
    // wins over one above. The result is empty when neither direction has one.
    Handle<Component> nearestOfClass(const Object& start, const ClassInfo& type)
    {
        for (const Handle<Component>& below : start.getAllBelow<Component>()) {
            if (classOf(*below).isA(type))
                return below;
        }
        for (Handle<Object> above = start.parent(); above; above = above->parent()) {
            for (const auto& component : above->components()) {
                if (classOf(*component).isA(type))
                    return *component;
            }
        }
        return {};
    }
}

void Animator::describe(Description<Animator>& d)
{
    d.required("set", &Animator::m_set);
    d.field("speed", &Animator::m_speed);
    d.field("randomStart", &Animator::m_randomStart);
    d.field("realTime", &Animator::m_realTime);
    d.state("state", &Animator::m_stateName);
    d.state("time", &Animator::m_time);
    d.state("parameters", &Animator::m_values);
}

void Animator::onAssembled()
{
    m_values.resize(m_set->parameters.size());
    m_targets.resize(m_set->targets.size());
    for (const AnimationSet::State& state : m_set->states) {
        // Channels are gathered over all states, not just the current one, so that a channel which
        // only another state moves returns to rest after that state is left.
        for (const AnimationSet::Track& track : state.tracks)
            m_targets[track.target].channels |= 1u << track.channel;
    }
    enter(0, m_randomStart ? showDice().range(0, m_set->states[0].length) : 0, 0);
}

// Not at assembly: rectangles below take their places only after that.
void Animator::onCreate()
{
    for (size_t i = 0; i < m_targets.size(); ++i) {
        Target& target = m_targets[i];
        const std::string& name = m_set->targets[i];
        // A target that is not found keeps its slot, because tracks refer to targets by index;
        // `applyPose` passes over it.
        target.object = name == "." ? Handle(object()) : object().findDescendant(name);
        if (!target.object) {
            logError("{}: the animation '{}' moves '{}', which is not there", object().path(), m_set->name(), name);
            continue;
        }
        target.position = target.object->localPosition();
        target.rotation = target.object->localRotation();
        target.scale = target.object->localScale();
    }
    applyPose();
}

void Animator::setFloat(std::string_view parameter, float value)
{
    const auto found = std::ranges::find(m_set->parameters, parameter, &AnimationSet::Parameter::name);
    if (found == m_set->parameters.end())
        logError("the animation '{}' has no parameter '{}'", m_set->name(), parameter);
    else
        m_values[static_cast<size_t>(found - m_set->parameters.begin())] = value;
}

std::optional<size_t> Animator::findState(std::string_view name) const
{
    const auto found = std::ranges::find(m_set->states, name, &AnimationSet::State::name);
    if (found != m_set->states.end())
        return found - m_set->states.begin();
    logError("the animation '{}' has no state '{}'", m_set->name(), name);
    return {};
}

void Animator::play(std::string_view state, float share)
{
    if (const std::optional<size_t> index = findState(state))
        enter(*index, share * m_set->states[*index].length, 0);
}

void Animator::crossFade(std::string_view state, float share)
{
    // The fade length is worked out before `enter` replaces `m_state`, so it is measured on the
    // state being left: a share of 0.25 in a state 2 seconds long fades for 0.5 seconds.
    if (const std::optional<size_t> index = findState(state))
        enter(*index, 0, share * m_set->states[m_state].length);
}

void Animator::enter(size_t state, float time, float fade)
{
    m_state = state;
    m_stateName = m_set->states[state].name;
    m_time = time;
    m_fadeLength = fade;
    m_fadeTime = 0;
    m_settled = false;
    // The pose last worked out already contains any unfinished fade, so a change in the middle of
    // one goes on from what is shown, without a jump.
    for (Target& target : m_targets)
        target.fadingFrom = target.pose;
}

// The first transition in list order that fits is taken, at most one per call.
void Animator::takeTransition()
{
    for (const AnimationSet::Transition& transition : m_set->transitions) {
        // A transition without `from` is skipped while its own target is playing, or it would
        // restart that state every frame. One that names `from` may lead back to the same state.
        if (transition.from ? *transition.from != m_state : transition.to == m_state)
            continue;
        if (transition.atEnd && m_time < m_set->states[m_state].length)
            continue;
        if (transition.parameter) {
            float& value = m_values[*transition.parameter];
            const char relation = value < transition.threshold ? '<' : value > transition.threshold ? '>' : '=';
            if (relation != transition.comparison)
                continue;
            // The trigger is used up only here, after every other condition has passed, so one
            // that arrives before the end of an `atEnd` transition waits for it.
            if (m_set->parameters[*transition.parameter].isTrigger)
                value = 0;
        }
        return enter(transition.to, 0, transition.fade);
    }
}

void Animator::onAnimate()
{
    takeTransition();
    // This comes after the transitions, so a motion that has come to rest can still be left.
    if (m_settled)
        return;

    const AnimationSet::State& state = m_set->states[m_state];
    const float elapsed = (m_realTime ? timing().realFrameTime : frameTime()) * m_speed;
    // A loop is wound back one frame late, so that a transition can see that its end was reached.
    if (state.loop)
        m_time = std::fmod(m_time, state.length);
    const float before = m_time;
    m_time += elapsed;
    m_fadeTime += elapsed;
    // The time must be past the length, not equal to it: `raiseEvents` leaves out its upper bound,
    // so an event exactly at the end would otherwise never be raised.
    m_settled = m_fadeTime >= m_fadeLength && !state.loop && m_time > state.length;
    applyPose();
    raiseEvents(before, m_time);
}

void Animator::raiseEvents(float from, float to)
{
    const AnimationSet::State& state = m_set->states[m_state];
    for (const AnimationSet::TimedCall& event : state.events) {
        // The span from `from` up to but not including `to` may run over a loop's end. With length
        // 1 and a span of 0.95 to 1.05, an event at 0.02 counts as 1.02 and is raised; the next
        // span starts at 0.05 and does not raise it again.
        const float time = state.loop && event.time < from ? event.time + state.length : event.time;
        if (time < from || time >= to)
            continue;
        if (const Handle<Component> receiver = nearestOfClass(object(), *event.type))
            event.action(*receiver);
    }
}

void Animator::applyPose()
{
    const AnimationSet::State& state = m_set->states[m_state];
    const float time = state.loop ? std::fmod(m_time, state.length) : m_time;
    for (Target& target : m_targets)
        target.pose = AnimationSet::c_restPose;
    for (const AnimationSet::Track& track : state.tracks)
        m_targets[track.target].pose[track.channel] = track.curve.evaluate(time);

    for (Target& target : m_targets) {
        Object* moved = target.object.get();
        if (!moved)
            continue;
        AnimationSet::Pose& pose = target.pose;
        // A fade length of 0 never enters this loop, which also keeps the division from meeting a
        // zero.
        for (size_t i = 0; m_fadeTime < m_fadeLength && i < pose.size(); ++i)
            pose[i] = blend(target.fadingFrom[i], pose[i], m_fadeTime / m_fadeLength);
        // A group is written only if some state moves one of its channels, which leaves the others
        // free for other code to set.
        if (target.channels & c_positionChannels)
            moved->setLocalPosition(target.position + Vec3(pose[0], pose[1], pose[2]));
        if (target.channels & c_rotationChannels)
            moved->setLocalRotation(target.rotation * rotationFromEuler({pose[3], pose[4], pose[5]}));
        if (target.channels & c_scaleChannels)
            moved->setLocalScale(target.scale * Vec3(pose[6], pose[7], pose[8]));
        if (target.channels & c_opacityChannel) {
            for (const auto& component : moved->components()) {
                if (auto* visual = dynamic_cast<Visual*>(component.get()))
                    visual->opacity = pose[9];
            }
        }
    }
}

}
