/*
 * Follows sound from WAV files to mixed samples. The clip tests read decoded samples directly,
 * some from files whose headers disagree with their data. The mixer tests run a Session on a
 * loopback Mixer and alternate game frames with one tick of rendered samples. Listener builds on
 * that: it keeps the last frames rendered and correlates them with the music clips around the
 * position that a piece begun at the last cue would have reached. So cue() has to come before the
 * action that starts a piece.
 */
#include "core/audio/SoundManager.h"
#include "platform/audio/WavHeader.h"
#include "support/Play.h"

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>

namespace tv {

// The samples are widened to int first, so the lowest one, -32768, has an absolute value that
// fits. No samples at all give 0.
static int peakOf(std::span<const int16_t> samples)
{
    int peak = 0;
    for (const int sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Sounds, AreAudibleNeverClipAndEndOrLoopWithoutAClick)
{
    for (const std::string& name : sharedAssets().names(AudioClip::c_folder)) {
        const auto& clip = sharedAssets().get<AudioClip>(name);
        const std::vector<int16_t> samples = clip.readFrames(0, clip.frames());
        EXPECT_GT(peakOf(samples), 3000) << name;
        EXPECT_LT(peakOf(samples), 24000) << name;
        // Samples are interleaved, so back() is the last channel of the last frame, and index
        // channels - 1 is that same channel in the first frame: index 1 in a stereo clip. Music
        // loops, so its end has to meet its own start; other clips have to end near 0.
        const int next = name.ends_with("Music") ? samples[static_cast<size_t>(clip.channels()) - 1] : 0;
        EXPECT_LT(std::abs(samples.back() - next), 500) << name;
    }
}

TEST(Sounds, AClipHoldsWhatItsFileHoldsWhateverItsHeaderSays)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / fmt::format("terravow-clips-{}", getpid());
    fs::create_directories(folder / AudioClip::c_folder);
    // Every sample of the data is 0x1010; what may follow it is not.
    const auto write = [&](const char* name, uint32_t claimed, size_t bytes, std::string_view after = "") {
        // 4,410 mono frames of two bytes each are 8,820 bytes of data, the true size that the
        // claims below are measured against.
        WavHeader header = WavHeader::describing(44'100, 1, 4'410);
        header.dataSize = claimed;
        std::string content(reinterpret_cast<const char*>(&header), sizeof header);
        // Fills up with data bytes behind the header, or cuts into the header itself where fewer
        // than its 44 bytes are asked for. Two bytes of 0x10 read as 0x1010 in either byte order.
        content.resize(bytes, '\x10');
        content += after;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a clip is read from it.
        std::ofstream(folder / AudioClip::c_folder / fmt::format("{}.wav", name), std::ios::binary) << content;
    };
    write("Whole", 8'820, 44 + 8'820);
    write("Claims4GB", 0xffff'fff0, 44 + 8'820);
    // Half of the claimed data is there: 4,410 bytes, which make 2,205 frames.
    write("CutShort", 8'820, 44 + 4'410);
    write("CutInItsHeader", 8'820, 40);
    // The length is given because the text holds zero bytes, at the first of which it would
    // otherwise end. The 20 bytes are a whole LIST chunk: 8 for its name and size, then the 12
    // that its size announces.
    write("WithMetadata", 8'820, 44 + 8'820, std::string_view("LIST\x0c\0\0\0INFOISFT\0\0\0\0", 20));

    Assets assets({AssetFolders::locate().data, folder.string()});
    const std::pair<const char*, size_t> lengths[]
        = {{"Whole", 4'410}, {"Claims4GB", 4'410}, {"CutShort", 2'205}, {"WithMetadata", 4'410}};
    for (const auto& [name, frames] : lengths) {
        const auto& clip = assets.get<AudioClip>(name);
        EXPECT_FLOAT_EQ(clip.length(), static_cast<float>(frames) / 44'100) << name;
        // Asks for far more frames than any of the files holds, so the read has to stop where the
        // data does. Metadata taken for sound would show up as extra samples other than 0x1010.
        EXPECT_EQ(clip.readFrames(0, 100'000), std::vector<int16_t>(frames, 0x1010)) << name;
    }
    EXPECT_THAT([&] { assets.get<AudioClip>("CutInItsHeader"); },
        testing::ThrowsMessage<DataError>(testing::HasSubstr("expected a plain 16-bit WAV file")));
    fs::remove_all(folder);
}

TEST(Sounds, ReachTheMixerUnlessSwitchedOff)
{
    struct Case {
        const char* sound;
        const char* music;
        bool audible;
    };
    // Either switch alone leaves something to hear: the bomb with the music off, the music with
    // the effects off. With both off the bomb is still asked for, but must not reach the mix.
    for (const Case& setting :
        {Case {"Sound=1", "Music=0", true}, {"Sound=0", "Music=1", true}, {"Sound=0", "Music=0", false}}) {
        const std::unique_ptr<Mixer> mixer = Mixer::openLoopback();
        ASSERT_TRUE(mixer);
        Session session({.stored = {setting.sound, setting.music}, .audio = mixer.get()});
        // One tick of stereo: two samples for each frame.
        std::vector<int16_t> samples(2 * Mixer::c_loopbackRate / c_ticksPerSecond);
        int peak = 0;
        // Long enough for the music to have played more than it had queued at its start.
        for (int frame = 0; frame < 5 * c_ticksPerSecond; ++frame) {
            session.frames();
            // Only the last second counts towards the peak. Whatever sounded in the first four is
            // dropped, and the bomb starts within the part that is measured.
            if (frame == 4 * c_ticksPerSecond) {
                peak = 0;
                sounds().m_sfxBomb.createAudioSourceAndPlaySFX2DCorrect();
            }
            mixer->render(samples);
            peak = std::max(peak, peakOf(samples));
        }
        // The mixer dithers, so its silence is not exactly 0.
        EXPECT_TRUE(setting.audible ? peak > 1000 : peak <= 2) << setting.sound << ' ' << setting.music << ": " << peak;
    }
}

namespace {

    /// Runs a session on the loopback mixer and tells which piece of music it mixes.
    class Listener {
    public:
        explicit Listener(std::vector<std::string> stored, std::string scene = {})
            : m_mixer(Mixer::openLoopback())
            , m_game({.stored = std::move(stored), .scene = std::move(scene), .audio = m_mixer.get()})
        {
            if (!m_mixer)
                throw std::runtime_error("there is no loopback mixer");
        }

        Session& game() { return m_game; }

        /// A piece that starts from here on is looked for from its beginning at this point.
        void cue() { m_cue = m_rendered; }

        // Seconds are cut down to whole ticks. Each tick steps the game once and renders as many
        // frames as that tick lasts, so game time and mixed time advance together.
        void listen(float seconds)
        {
            std::vector<int16_t> samples(2 * c_framesPerTick);
            for (int tick = 0; tick < static_cast<int>(seconds * c_ticksPerSecond); ++tick) {
                m_game.frames();
                m_mixer->render(samples);
                // Left and right are added, not averaged. The level in c_silence is meant for this
                // sum, and bestLikeness() adds up the clip's channels the same way.
                for (size_t frame = 0; frame < c_framesPerTick; ++frame)
                    m_heard.push_back(samples[2 * frame] + samples[2 * frame + 1]);
                while (m_heard.size() > c_window)
                    m_heard.pop_front();
                m_rendered += c_framesPerTick;
            }
        }

        /// The piece whose start at the cue the last frames match, "silence", or "something else".
        std::string piece() const
        {
            // Root mean square over the window. Silence is ruled out first, since a correlation
            // with nothing but dither would say little about the piece.
            double power = 0;
            for (const float sample : m_heard)
                power += sample * sample;
            if (std::sqrt(power / c_window) < c_silence)
                return "silence";
            for (const char* name : {"MapMusic", "LevelMusic"}) {
                if (bestLikeness(sharedAssets().get<AudioClip>(name)) > c_sameMusic)
                    return name;
            }
            return "something else";
        }

    private:
        static constexpr size_t c_framesPerTick = Mixer::c_loopbackRate / c_ticksPerSecond;
        // In frames. At least this many have to be rendered after a cue before piece() is asked:
        // bestLikeness() subtracts the window from an unsigned count and reads a full window of
        // heard samples.
        static constexpr size_t c_window = 4096;
        /// The piece starts in one of the frames after its cue.
        static constexpr size_t c_slack = 6 * c_framesPerTick;
        /// The mixer dithers, so its silence is not exactly 0.
        static constexpr double c_silence = 10;
        // Two signals that differ only in volume reach about 1.
        static constexpr double c_sameMusic = 0.9;

        /// The highest correlation of what was heard with the clip, over the frames at which it may have started.
        double bestLikeness(const AudioClip& clip) const
        {
            // Where in the clip the window would begin if the piece had started exactly at the
            // cue. With the cue at 0 and 100,000 frames rendered, that is 100,000 - 4,096 =
            // 95,904. A piece that started d frames late is only at 95,904 - d, hence the step
            // back by c_slack, which stops at the clip's first frame.
            const size_t heardFrom = m_rendered - c_window - m_cue;
            const size_t first = heardFrom > c_slack ? heardFrom - c_slack : 0;
            const std::vector<int16_t> stereo = clip.readFrames(first, c_window + 2 * c_slack);
            // Takes two samples for each frame, so the clip has to be stereo.
            std::vector<float> mono(stereo.size() / 2);
            for (size_t frame = 0; frame < mono.size(); ++frame)
                mono[frame] = static_cast<float>(stereo[2 * frame] + stereo[2 * frame + 1]);

            const std::vector<float> heard(m_heard.begin(), m_heard.end());
            double heardPower = 0;
            for (const float sample : heard)
                heardPower += sample * sample;
            // The power of the clip's frames under the window, kept up to date as the window slides.
            double playedPower = 0;
            for (size_t i = 0; i < c_window && i < mono.size(); ++i)
                playedPower += mono[i] * mono[i];

            double best = 0;
            // Every lag needs a full window of clip frames; if fewer were read, nothing is
            // compared and the result stays 0.
            for (size_t lag = 0; lag + c_window <= mono.size(); ++lag) {
                float both = 0;
                for (size_t i = 0; i < c_window; ++i)
                    both += heard[i] * mono[lag + i];
                // Dividing by both powers takes the volume out: at half volume the product halves,
                // and so does the root, as the heard power drops to a quarter. The 1 avoids a
                // division by 0 where the clip is silent.
                best = std::max(best, both / std::sqrt(heardPower * playedPower + 1));
                // The frame after the window comes in and the first one drops out, which saves
                // summing 4,096 squares for each lag. At the last lag no frame follows.
                if (lag + c_window < mono.size())
                    playedPower += mono[lag + c_window] * mono[lag + c_window] - mono[lag] * mono[lag];
            }
            return best;
        }

        // Has to stay above m_game, which is handed its raw pointer: members are built in this
        // order and destroyed in reverse, so the mixer outlives the session.
        std::unique_ptr<Mixer> m_mixer;
        Session m_game;
        std::deque<float> m_heard;
        size_t m_rendered = 0;
        size_t m_cue = 0;
    };

    // Leaves the music alone in the mix, since effects over it would lower the likeness.
    constexpr const char* c_effectsOff = "Sound=0";

}

TEST(Music, EachSceneMixesItsOwnPiece)
{
    Listener ear({c_effectsOff});
    ear.listen(3);
    EXPECT_EQ(ear.piece(), "MapMusic");

    // Marked before the scene loads, because the new piece may start in any of the first frames
    // after it.
    ear.cue();
    world().loadScene("5");
    ear.listen(3);
    EXPECT_EQ(ear.piece(), "LevelMusic") << "the level's piece takes over from the map's";

    ear.cue();
    world().loadScene("0_MainMenu");
    ear.listen(3);
    EXPECT_EQ(ear.piece(), "MapMusic") << "the map brings its own back";
    EXPECT_THAT(ear.game().complaints(), testing::IsEmpty());
}

TEST(Music, ALevelStartedDirectlyPlaysTheLevelPiece)
{
    // No cue is needed here: it stands at 0, where the session begins.
    for (const char* level : {"3", "Z02"}) {
        Listener ear({c_effectsOff}, level);
        ear.listen(3);
        EXPECT_EQ(ear.piece(), "LevelMusic") << level;
    }
}

TEST(Music, TheSwitchSilencesBothAndResumesTheScenesPiece)
{
    for (const char* scene : {"5", "0_MainMenu"}) {
        Listener ear({c_effectsOff}, scene);
        ear.listen(2);
        ear.game().escape();
        ear.game().clickButton("PauseMenu.toggleMusic");
        ear.listen(1);
        EXPECT_EQ(ear.piece(), "silence") << scene;

        // The piece is looked for from its beginning at this cue, so the switch has to start it
        // anew; one that went on from where it was silenced would be compared with the wrong part
        // of the clip.
        ear.cue();
        ear.game().clickButton("PauseMenu.toggleMusic");
        ear.listen(1);
        EXPECT_EQ(ear.piece(), std::string_view(scene) == "5" ? "LevelMusic" : "MapMusic") << scene;
    }
}

}
