/*
 * Leaves a trace of the avatar's steps. An event of the walk animation spawns a print at the shoe
 * and, where a template is set, dust under the avatar, and asks for a step sound. The sounds are
 * drawn at random from a pool that runs empty before it is filled again. The fading of a print
 * runs on its own, with no link back to the spawner.
 */
#include "view/avatar/Footsteps.h"

#include "core/audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Template.h"
#include "platform/render/Drawables.h"
#include "platform/scene/Scene.h"

namespace tv {

namespace {
    constexpr float c_printHeight = 0.1f;

    // The object's own height is dropped, so a raised shoe still leaves its print just above the
    // ground.
    Vec3 groundUnder(const Object& object) { return flat(object.position()) + c_up * c_printHeight; }
}

TV_COMPONENT(PlayerSound, Component);
TV_COMPONENT(ShoePrintSpawner, Component);
TV_COMPONENT(ShoeprintFading, Component);

void PlayerSound::describe(Description<PlayerSound>& d)
{
    d.required("m_audioSource", &PlayerSound::m_audioSource);
    d.field("m_fThreshold", &PlayerSound::m_fThreshold);
    d.state("m_arFootStepSounds", &PlayerSound::m_arFootStepSounds);
    d.state("m_lFootStepPool", &PlayerSound::m_lFootStepPool);
    d.state("m_fLastTimePlayed", &PlayerSound::m_fLastTimePlayed);
    d.operation("playFootStep", &PlayerSound::playFootStep);
}

void PlayerSound::onFirstFrame()
{
    const SoundManager& table = sounds();
    m_arFootStepSounds = {table.m_sfxStep1, table.m_sfxStep2, table.m_sfxStep3, table.m_sfxStep4, table.m_sfxStep5};
    m_lFootStepPool = m_arFootStepSounds;
}

void PlayerSound::playFootStep()
{
    // The pool is empty until the first frame has filled it. Even a threshold of 0 lets only one
    // step sound in a frame, as no time has passed for a second.
    if (m_lFootStepPool.empty() || timing().time - m_fLastTimePlayed <= m_fThreshold)
        return;
    const auto step = m_lFootStepPool.begin() + static_cast<std::ptrdiff_t>(showDice().index(m_lFootStepPool.size()));
    step->playOneShot(*m_audioSource);
    m_fLastTimePlayed = timing().time;
    m_lFootStepPool.erase(step);
    // The sound just played is back in too, so it can follow itself where one round meets the
    // next.
    if (m_lFootStepPool.empty())
        m_lFootStepPool = m_arFootStepSounds;
}

void ShoePrintSpawner::describe(Description<ShoePrintSpawner>& d)
{
    d.required("m_goLeftShoePrintPrefab", &ShoePrintSpawner::m_goLeftShoePrintPrefab);
    d.required("m_goRightShoePrintPrefab", &ShoePrintSpawner::m_goRightShoePrintPrefab);
    d.field("m_goDustPrefab", &ShoePrintSpawner::m_goDustPrefab);
    d.required("m_transLeftShoe", &ShoePrintSpawner::m_transLeftShoe);
    d.required("m_transRightShoe", &ShoePrintSpawner::m_transRightShoe);
    d.required("m_transPlayer", &ShoePrintSpawner::m_transPlayer);
    d.required("m_playerSound", &ShoePrintSpawner::m_playerSound);
    d.operation("spawnLeftShoePrint", &ShoePrintSpawner::spawnLeftShoePrint);
    d.operation("spawnRightShoePrint", &ShoePrintSpawner::spawnRightShoePrint);
    // The cast picks the overload without a parameter, which plays no sound.
    d.operation("spawnDust", static_cast<void (ShoePrintSpawner::*)()>(&ShoePrintSpawner::spawnDust));
}

void ShoePrintSpawner::spawnPrint(const Template* print, const Object& shoe)
{
    // The shoe gives the place and the avatar the direction, so the way the foot turns in the walk
    // does not twist the print.
    world().spawn(print, groundUnder(shoe), m_transPlayer->rotation());
    spawnDust(true);
}

void ShoePrintSpawner::spawnDust(bool _bPlaySound)
{
    if (m_goDustPrefab)
        world().spawn(m_goDustPrefab, groundUnder(*m_transPlayer));
    if (_bPlaySound)
        m_playerSound->playFootStep();
}

void ShoeprintFading::describe(Description<ShoeprintFading>& d)
{
    d.required("m_spriteRenderer", &ShoeprintFading::m_spriteRenderer);
    d.field("m_fFadeTime", &ShoeprintFading::m_fFadeTime);
    d.state("m_fPassedTime", &ShoeprintFading::m_fPassedTime);
    d.state("m_colInitialColor", &ShoeprintFading::m_colInitialColor);
    d.state("m_colTargetColor", &ShoeprintFading::m_colTargetColor);
}

void ShoeprintFading::onFirstFrame()
{
    m_colInitialColor = m_spriteRenderer->color;
    m_colTargetColor = m_colInitialColor.withAlpha(0);
}

void ShoeprintFading::onFrame()
{
    m_fPassedTime += frameTime();
    // Tested before the division, so a fade time of 0 removes the print at once. After 2 of 5
    // seconds the share is 0.4.
    if (m_fPassedTime >= m_fFadeTime)
        object().destroy();
    else
        m_spriteRenderer->color = blend(m_colInitialColor, m_colTargetColor, m_fPassedTime / m_fFadeTime);
}

}
