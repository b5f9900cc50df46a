/*
 * Moves, turns and scales objects by the progress value of their base tween. The tweens between
 * objects and `TweenTransform` read their ends once, in `onCreate`, and each step then blends
 * between those stored values, so moving the start or end object later does not bend the path.
 * `TweenCircle` is the exception: it has no ends and adds a small turn to the current rotation at
 * each step.
 */
#include "core/tweens/TransformTweens.h"

#include "core/audio/SoundManager.h"
#include "meta/map/Robot.h"
#include "platform/render/AidPainter.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(TweenBetweenObjects, TweenBaseVectors);
TV_COMPONENT(TweenPosition, TweenBetweenObjects);
TV_COMPONENT(TweenLocalPosition, TweenBetweenObjects);
TV_COMPONENT(TweenScale, TweenBetweenObjects);
TV_COMPONENT(TweenRotation, TweenBaseVectors);
TV_COMPONENT(TweenCircle, TweenBase);
TV_COMPONENT(TweenTransform, TweenBase);

void TweenBetweenObjects::describe(Description<TweenBetweenObjects>& d)
{
    d.field("m_transStart", &TweenBetweenObjects::m_transStart);
    d.field("m_transEnd", &TweenBetweenObjects::m_transEnd);
}

void TweenBetweenObjects::onCreate()
{
    // A set object replaces the vector given for that end; an unset one leaves it, so the two
    // kinds can be mixed. `valueOf` lets the derived class choose between position, local position
    // and scale. The base's `onCreate` comes last so that it starts with the final ends.
    if (m_transStart)
        m_v3Start = valueOf(*m_transStart);
    if (m_transEnd)
        m_v3End = valueOf(*m_transEnd);
    TweenBaseVectors::onCreate();
}

void TweenLocalPosition::describe(Description<TweenLocalPosition>& d)
{
    d.field("m_bSpawnSmoke", &TweenLocalPosition::m_bSpawnSmoke);
    d.field("m_bAndFog", &TweenLocalPosition::m_bAndFog);
}

void TweenLocalPosition::onVectorTween()
{
    m_transTarget->setLocalPosition(v3Val());
    // Landing means a value of exactly 1, so steps before the end only move the object. Each step
    // that has this value spawns smoke and sound again.
    if (fVal() != 1 || !m_bSpawnSmoke)
        return;
    // Read after the move and in world space, because the tween works in the parent's space while
    // the smoke and the sound need a place in the world.
    const Vec3 place = m_transTarget->position();
    world().spawn(m_bAndFog ? "LandingTilesSmokeWithFog" : "LandingTilesSmokeWithoutFog", place);
    sounds().m_sfxTileLandOnGround.createAudioSourceAndPlaySFX3D(place);
}

void TweenCircle::describe(Description<TweenCircle>& d)
{
    d.field("m_v3Axis", &TweenCircle::m_v3Axis);
    d.field("m_space", &TweenCircle::m_space);
}

void TweenCircle::onTween()
{
    // The step below divides by the duration.
    if (m_fDuration == 0)
        return;
    // The angle is per step and does not depend on the frame time: a duration of 4 gives 0.25
    // degrees, so a full circle takes 1440 steps.
    const Quat turn = rotationAbout(m_v3Axis, 1 / m_fDuration);
    // Normalised, or rounding would add up over a spin that never ends.
    if (m_space == Space::World)
        trans().setRotation(glm::normalize(turn * trans().rotation()));
    else
        trans().setLocalRotation(glm::normalize(trans().localRotation() * turn));
}

void TweenTransform::describe(Description<TweenTransform>& d)
{
    d.field("m_transTarget", &TweenTransform::m_transTarget);
    d.field("m_transStart", &TweenTransform::m_transStart);
    d.field("m_transEnd", &TweenTransform::m_transEnd);
    d.field("m_bPosition", &TweenTransform::m_bPosition);
    d.field("m_bScale", &TweenTransform::m_bScale);
    d.field("m_bRotation", &TweenTransform::m_bRotation);
    d.field("m_bSetToTransStartOnBegin", &TweenTransform::m_bSetToTransStartOnBegin);
    d.field("m_bPlayMergeSound", &TweenTransform::m_bPlayMergeSound);
    d.state("m_v3StartPos", &TweenTransform::m_v3StartPos);
    d.state("m_v3EndPos", &TweenTransform::m_v3EndPos);
    d.state("m_v3StartScale", &TweenTransform::m_v3StartScale);
    d.state("m_v3EndScale", &TweenTransform::m_v3EndScale);
    d.state("m_quatStartRot", &TweenTransform::m_quatStartRot);
    d.state("m_quatEndRot", &TweenTransform::m_quatEndRot);
}

void TweenTransform::onCreate()
{
    // With any of the three switched on, both objects must be set, since all six values are read.
    // With all three off they may be missing, and the tween only runs its time and its sound.
    if (m_bPosition || m_bScale || m_bRotation) {
        m_v3StartPos = m_transStart->position();
        m_v3EndPos = m_transEnd->position();
        m_v3StartScale = m_transStart->localScale();
        m_v3EndScale = m_transEnd->localScale();
        m_quatStartRot = m_transStart->rotation();
        m_quatEndRot = m_transEnd->rotation();
    }
    TweenBase::onCreate();
    defaultToOwnObject(m_transTarget);
    // Has to follow the line that fills in a missing target, because `onTween` does nothing
    // without one.
    if (m_bSetToTransStartOnBegin)
        onTween();
}

void TweenTransform::onTween()
{
    if (!m_transTarget)
        return;
    // Position and rotation are set in world space but scale is local, so under a parent with
    // another scale the target will not look the same size as the end object.
    if (m_bPosition)
        m_transTarget->setPosition(blend(m_v3StartPos, m_v3EndPos, fVal()));
    if (m_bScale)
        m_transTarget->setLocalScale(blend(m_v3StartScale, m_v3EndScale, fVal()));
    if (m_bRotation)
        m_transTarget->setRotation(blend(m_quatStartRot, m_quatEndRot, fVal()));
}

void TweenTransform::onFinished()
{
    if (m_bPlayMergeSound)
        sounds().m_sfxCombineSound.createAudioSourceAndPlaySFX2D(false);
}

void TweenTransform::onDrawAids(AidPainter& painter) const
{
    // Aids may be drawn while objects are still unset; a target left to the default is empty until
    // `onCreate`.
    if (!m_transStart || !m_transEnd || !m_transTarget)
        return;
    const Handle<CommandMoveRobotPart> robotPart = m_transTarget->get<CommandMoveRobotPart>();
    // Uses where the objects are now, not the stored ends, so the line follows them when they are
    // moved. A robot part lends the line its own colour.
    painter.line(m_transStart->position(), m_transEnd->position(), robotPart ? robotPart->m_color : c_white);
}

}
