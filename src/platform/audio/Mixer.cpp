/*
 * Implements the mixer on OpenAL, one source per voice. Short clips are uploaded whole into a
 * buffer that later plays share, while long ones go through a small ring of buffers that is
 * refilled from the file. That refilling and the removal of ended voices happen in `update`, so it
 * has to be called regularly while anything plays.
 */
#include "platform/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>

namespace tv {

namespace {
    constexpr size_t c_maxVoices = 48;
    /// Longer clips are read piece by piece while they play.
    constexpr float c_longestResidentClip = 8;
    // At 44100 frames a second a piece lasts about 0.37 seconds, so the four pieces of a voice
    // bridge about 1.5 seconds between updates at normal pitch.
    constexpr size_t c_streamPieceFrames = 16384;

    class OpenAlMixer final : public Mixer {
    public:
        static std::unique_ptr<Mixer> open(ALCdevice* device, const ALCint* attributes)
        {
            ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
            if (context && alcMakeContextCurrent(context))
                return std::make_unique<OpenAlMixer>(device, context);
            if (device)
                alcCloseDevice(device);
            return nullptr;
        }

        OpenAlMixer(ALCdevice* device, ALCcontext* context)
            : m_device(device)
            , m_context(context)
        {
            // Without a distance model, a source's position affects only its direction, not its
            // loudness.
            alDistanceModel(AL_NONE);
        }

        ~OpenAlMixer() override
        {
            // The voices go first, since OpenAL does not delete a buffer that a source still uses.
            // The context has to outlast both.
            while (!m_voices.empty())
                stop(m_voices.begin()->first);
            for (const auto& [clip, buffer] : m_buffers)
                alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(m_context);
            alcCloseDevice(m_device);
        }

        Voice play(const AudioClip& clip, const Playback& playback) override
        {
            const bool streamed = clip.length() > c_longestResidentClip;
            // Streamed clips are let in even when the limit is reached. The 0 for a refused clip
            // names no voice, because ids start at 1.
            if (m_voices.size() >= c_maxVoices && !streamed)
                return 0;
            Playing& voice = m_voices[++m_lastVoice];
            alGenSources(1, &voice.source);
            alSourcef(voice.source, AL_GAIN, playback.volume);
            alSourcef(voice.source, AL_PITCH, playback.pitch);
            // Places the source on a half circle of radius 1 in front of the listener: a pan of
            // 0.6 gives x 0.6 and z -0.8. The pan must lie within -1 and 1, or the root has no
            // real value.
            alSource3f(voice.source, AL_POSITION, playback.pan, 0, -std::sqrt(1 - playback.pan * playback.pan));
            if (streamed) {
                voice.stream = &clip;
                // OpenAL's own looping is not used for a stream, as it would repeat the queued
                // pieces; `queueNextPiece` goes back to the first frame instead.
                voice.loop = playback.loop;
                alGenBuffers(static_cast<ALsizei>(voice.pieces.size()), voice.pieces.data());
                for (const ALuint piece : voice.pieces)
                    queueNextPiece(voice, piece);
            } else {
                alSourcei(voice.source, AL_LOOPING, playback.loop);
                alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(bufferOf(clip)));
            }
            alSourcePlay(voice.source);
            return m_lastVoice;
        }

        void setVolume(Voice id, float volume) override
        {
            if (const auto voice = m_voices.find(id); voice != m_voices.end())
                alSourcef(voice->second.source, AL_GAIN, std::max(volume, 0.0f));
        }

        void stop(Voice id) override
        {
            // An id that has ended or was never given yields an empty node, so stopping it does
            // nothing.
            const auto voice = m_voices.extract(id);
            if (!voice)
                return;
            // Deleting the source releases its queue, and only then can the pieces be deleted. The
            // buffer of a short clip stays for its next play.
            alDeleteSources(1, &voice.mapped().source);
            if (voice.mapped().stream)
                alDeleteBuffers(static_cast<ALsizei>(voice.mapped().pieces.size()), voice.mapped().pieces.data());
        }

        void setSuspended(bool suspended) override
        {
            for (const auto& [id, voice] : m_voices) {
                // Only playing sources are paused and only paused ones resumed, so a voice that
                // has already stopped does not start again.
                if (query(voice, AL_SOURCE_STATE) == (suspended ? AL_PLAYING : AL_PAUSED))
                    suspended ? alSourcePause(voice.source) : alSourcePlay(voice.source);
            }
        }

        void update() override
        {
            for (auto next = m_voices.begin(); next != m_voices.end();) {
                // The iterator moves on before `stop` can erase this entry.
                auto& [id, voice] = *next++;
                // Refilled before the state is checked, so that a stream which merely ran dry is
                // started again rather than removed as ended.
                if (voice.stream)
                    refill(voice);
                if (query(voice, AL_SOURCE_STATE) == AL_STOPPED)
                    stop(id);
            }
        }

        void render(std::span<int16_t> samples) override
        {
            // OpenAL counts frames here, and a stereo frame takes two samples.
            alcRenderSamplesSOFT(m_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
        }

    private:
        struct Playing {
            ALuint source = 0;
            const AudioClip* stream = nullptr;
            std::array<ALuint, 4> pieces {};
            size_t nextFrame = 0;
            bool loop = false;
        };

        static ALint query(const Playing& voice, ALenum what)
        {
            ALint value = 0;
            alGetSourcei(voice.source, what, &value);
            return value;
        }

        static void upload(ALuint buffer, const AudioClip& clip, const std::vector<int16_t>& samples)
        {
            alBufferData(buffer, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.sampleRate());
        }

        static void queueNextPiece(Playing& voice, ALuint piece)
        {
            // The position moves by whole pieces and may pass the end. A clip of 400000 frames has
            // its last piece at 393216; the next position, 409600, ends the stream or winds it
            // back to 0.
            if (voice.nextFrame >= voice.stream->frames()) {
                // The piece stays out of the queue but remains in `pieces`, so `stop` still
                // deletes it.
                if (!voice.loop)
                    return;
                voice.nextFrame = 0;
            }
            upload(piece, *voice.stream, voice.stream->readFrames(voice.nextFrame, c_streamPieceFrames));
            voice.nextFrame += c_streamPieceFrames;
            alSourceQueueBuffers(voice.source, 1, &piece);
        }

        static void refill(Playing& voice)
        {
            for (ALint played = query(voice, AL_BUFFERS_PROCESSED); played > 0; --played) {
                ALuint piece = 0;
                alSourceUnqueueBuffers(voice.source, 1, &piece);
                queueNextPiece(voice, piece);
            }
            // A long stall lets the queue run dry, which stops the source.
            if (query(voice, AL_SOURCE_STATE) == AL_STOPPED && query(voice, AL_BUFFERS_QUEUED) > 0)
                alSourcePlay(voice.source);
        }

        ALuint bufferOf(const AudioClip& clip)
        {
            ALuint& buffer = m_buffers[&clip];
            // A new map entry starts as 0, which OpenAL never gives to a generated buffer, so it
            // marks a clip not yet uploaded.
            if (buffer == 0) {
                alGenBuffers(1, &buffer);
                upload(buffer, clip, clip.readFrames(0, clip.frames()));
            }
            return buffer;
        }

        ALCdevice* m_device;
        ALCcontext* m_context;
        std::map<const AudioClip*, ALuint> m_buffers;
        std::map<Voice, Playing> m_voices;
        Voice m_lastVoice = 0;
    };
}

std::unique_ptr<Mixer> Mixer::openSoundCard()
{
    // Having no sound card is fine, but the system's sound libraries fill standard error with complaints about it.
    const int realErrors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(realErrors, STDERR_FILENO);
    close(nowhere);
    close(realErrors);
    return OpenAlMixer::open(device, nullptr);
}

std::unique_ptr<Mixer> Mixer::openLoopback()
{
    // A loopback device has no format of its own, so it is set here to match the 16-bit stereo
    // that `render` fetches. The 0 ends the list.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
        ALC_FREQUENCY, c_loopbackRate, 0};
    return OpenAlMixer::open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

}
