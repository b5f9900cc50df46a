/*
 * Starts, delays and stops one main voice on the shared audio output, and lets one-shots go
 * without tracking them. `play` sets the start and end on the real-time clock, and `startIfDue`
 * hands over the clip then or in a later frame.
 */
#include "platform/audio/AudioSource.h"

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

#include <limits>

namespace tv {

TV_COMPONENT(AudioSource, Component);

constexpr float c_lowestPitch = 0.05f;

void AudioSource::describe(Description<AudioSource>& d)
{
    d.field("clip", &AudioSource::clip);
    d.field("volume", &AudioSource::m_volume);
    d.field("pitch", &AudioSource::pitch);
    d.field("loop", &AudioSource::loop);
    d.field("spatialBlend", &AudioSource::spatialBlend);
}

AudioOutput::Playback AudioSource::playback() const
{
    float side = 0;
    // The viewport's 0 to 1 becomes -1 to 1: an object at 0.75 gives 0.5, which `spatialBlend`
    // then scales.
    if (const Handle<Camera> listener = Camera::main(); listener && spatialBlend > 0)
        side = std::clamp(listener->worldToViewport(position()).x * 2 - 1, -1.0f, 1.0f);
    return {m_volume, std::max(pitch, c_lowestPitch), side * clamp01(spatialBlend), loop};
}

void AudioSource::play(int delaySamples)
{
    stop();
    if (!clip || !isLive())
        return;
    m_startTime = timing().realTime + static_cast<double>(delaySamples) / c_delaySamplesPerSecond;
    // The end is reckoned with the same limited pitch that the output gets, never dividing by
    // zero: 4 seconds at pitch 2 end after 2.
    m_endTime = loop ? std::numeric_limits<double>::infinity() : m_startTime + clip->length() / playback().pitch;
    m_waiting = true;
    startIfDue();
}

void AudioSource::startIfDue()
{
    if (!m_waiting || timing().realTime < m_startTime || !clip)
        return;
    m_waiting = false;
    m_voice = audioOutput().play(*clip, playback());
}

void AudioSource::playOneShot(const AudioClip* oneShot)
{
    AudioOutput::Playback once = playback();
    once.loop = false;
    if (oneShot && isLive())
        audioOutput().play(*oneShot, once);
}

void AudioSource::stop()
{
    audioOutput().stop(std::exchange(m_voice, 0));
    m_waiting = false;
    m_endTime = -1;
}

bool AudioSource::isPlaying() const { return timing().realTime < m_endTime; }

void AudioSource::setVolume(float volume)
{
    m_volume = volume;
    audioOutput().setVolume(m_voice, volume);
}

}
