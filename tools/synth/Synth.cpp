/*
 * Turns a recipe into a waveform. An Instrument renders each sound of a layer to plain samples,
 * and a Mix adds them to its channels: two of fixed length for a loop, otherwise one that grows as
 * needed. Echoes are copies of what has been mixed, so they come after the last layer, and scaling
 * to the peak comes last because it gives the samples away. The noise of a whole recipe comes from
 * one generator with a fixed seed, so the order of layers and notes affects it.
 */
#include "synth/Synth.h"

#include "platform/math/Random.h"

#include <array>
#include <sstream>

namespace tv {

namespace {
    using Samples = std::vector<float>;

    constexpr float c_rate = Waveform::c_sampleRate;
    // Seconds of fading at the end of a sound.
    constexpr float c_release = 0.03f;
    constexpr float c_concertA = 440;
    constexpr int c_echoes = 4;

    // Negative times count as 0, since a negative number cast to size_t would ask for an enormous
    // buffer.
    size_t toSamples(double seconds) { return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * c_rate)); }

    /// A number, or [from, to].
    Vec2 pairOr(const Data& layer, const char* key, float fallback)
    {
        const Data* value = layer.find(key);
        // A single number fills both places, so a pitch of 440 becomes a range from 440 to 440
        // that does not move.
        if (!value || value->isScalar())
            return Vec2(value ? value->asFloat() : fallback);
        if (value->items().size() != 2)
            value->fail("expected one or two numbers");
        return {value->items()[0].asFloat(), value->items()[1].asFloat()};
    }

    /// Even in pitch, not in hertz.
    float glide(Vec2 range, float share)
    {
        // Halfway from 220 to 880 lies 440, one octave from each, not 550. Equal ends return
        // early, which also keeps 0 to 0 from dividing by zero.
        return range.x == range.y ? range.x : range.x * std::pow(range.y / range.x, share);
    }

    /// A gentle two-pole filter.
    struct LowPass {
        float apply(float sample, float cutoff)
        {
            // For a positive cutoff this lies between 0 and 1, so each stage moves towards its
            // input without passing it. It is worked out for each sample because the cutoff may
            // glide.
            const float pull = 1 - std::exp(-2 * c_pi * cutoff / c_rate);
            first += pull * (sample - first);
            return second += pull * (first - second);
        }

        float first = 0;
        float second = 0;
    };

    class Instrument {
    public:
        explicit Instrument(const Data& layer)
            : m_attack(layer.floatOr("attack", 0.002f))
            , m_decay(layer.floatOr("decay", 12))
            , m_gain(layer.floatOr("gain", 1))
            , m_lowpass(pairOr(layer, "lowpass", 0))
            , m_highpass(pairOr(layer, "highpass", 0))
            , m_vibrato(pairOr(layer, "vibrato", 0))
            , m_tremolo(layer.floatOr("tremolo", 0))
        {
            // In the order of `Wave`, since the index found here is cast to it.
            constexpr std::array names = {"sine", "triangle", "square", "saw", "noise"};
            const auto* name = std::ranges::find(names, layer["wave"].asText());
            if (name == names.end())
                layer["wave"].fail("expected sine, triangle, square, saw or noise");
            m_wave = static_cast<Wave>(name - names.begin());
            if (const Data* partials = layer.find("partials")) {
                // Each pair is a multiple of the pitch and a strength: [2, 0.5] adds the octave
                // above at half the level.
                for (const Data& partial : partials->items())
                    m_partials.emplace_back(partial.items().at(0).asFloat(), partial.items().at(1).asFloat());
            }
        }

        Samples play(Vec2 pitch, float length, Random& noise) const
        {
            Samples samples(toSamples(length));
            LowPass low;
            LowPass high;
            double phase = 0;
            for (size_t i = 0; i < samples.size(); ++i) {
                const float time = static_cast<float>(i) / c_rate;
                const float share = time / length;
                // Adds up turns instead of multiplying pitch by time, which would make the wave
                // jump whenever the pitch changes. Vibrato is a rate in hertz and a depth: 5 and
                // 0.01 sway the pitch by one percent, five times a second.
                phase += glide(pitch, share) * (1 + m_vibrato.y * std::sin(2 * c_pi * m_vibrato.x * time)) / c_rate;
                float sample = oscillate(phase, noise);
                // Overtones die away sooner, as they do in anything struck or plucked.
                for (const Vec2 partial : m_partials)
                    sample += partial.y * oscillate(phase * partial.x, noise) * std::exp(-m_decay * time);
                // A cutoff of 0, the value when the key is missing, leaves the filter out.
                if (m_lowpass.x > 0)
                    sample = low.apply(sample, glide(m_lowpass, share));
                // Taking away what a low-pass lets through leaves the high part.
                if (m_highpass.x > 0)
                    sample -= high.apply(sample, glide(m_highpass, share));
                // Swings between 1 and 0 at the tremolo's rate; a rate of 0 stays at 1.
                const float flutter = (1 + std::cos(2 * c_pi * m_tremolo * time)) / 2;
                // Both ends fade, as a sudden start or stop would click. A sound of 0.04 s is too
                // short for the full release and fades over its last 0.02 s.
                const float ends
                    = unblend(0, m_attack, time) * unblend(0, std::min(c_release, length / 2), length - time);
                // The decay covers the whole sound here, so partials, already damped once above,
                // fall twice as fast as the main tone.
                samples[i] = sample * m_gain * flutter * ends * std::exp(-m_decay * time);
            }
            return samples;
        }

    private:
        enum class Wave { Sine, Triangle, Square, Saw, Noise };

        float oscillate(double phase, Random& noise) const
        {
            // Whole turns are dropped while still in double, so a long sound keeps its precision
            // when the rest becomes a float.
            const auto turn = static_cast<float>(phase - std::floor(phase));
            switch (m_wave) {
            case Wave::Sine:
                return std::sin(2 * c_pi * turn);
            case Wave::Triangle:
                // Runs from -1 at the start of a turn to 1 at its middle and back.
                return 1 - 4 * std::abs(turn - 0.5f);
            case Wave::Square:
                return turn < 0.5f ? 1 : -1;
            case Wave::Saw:
                return 2 * turn - 1;
            default:
                // Ignores the phase, so neither pitch nor vibrato changes noise.
                return noise.range(-1, 1);
            }
        }

        Wave m_wave = Wave::Sine;
        float m_attack;
        float m_decay;
        float m_gain;
        Vec2 m_lowpass;
        Vec2 m_highpass;
        Vec2 m_vibrato;
        float m_tremolo;
        std::vector<Vec2> m_partials;
    };

    float frequencyOf(const std::string& note, const Data& where)
    {
        // The position of a letter is its distance from C in semitones, with blanks for the black
        // keys: C is 0, E 4, F 5, A 9 and B 11.
        constexpr std::string_view scale = "C D EF G A B";
        const size_t step = scale.find(note.front());
        if (step == scale.npos || note.size() < 2 || note.size() > 3 || !std::isdigit(note.back()))
            where.fail("expected a note such as C4, F#3 or Bb5, found '" + note + "'");
        const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
        // Octaves begin at C, and A lies 9 semitones above it. So A4 gives 0 and 440 Hz, C4 gives
        // -9 and about 261.6 Hz, and Bb5 gives 12 + 11 - 1 - 9 = 13.
        const int fromConcertA = (note.back() - '4') * 12 + static_cast<int>(step) + accidental - 9;
        return c_concertA * std::exp2(static_cast<float>(fromConcertA) / 12);
    }

    class Mix {
    public:
        explicit Mix(const Data& recipe)
            : m_loop(toSamples(recipe.floatOr("loop", 0)))
            , m_channels(m_loop > 0 ? 2 : 1, Samples(m_loop))
        {
        }

        void addLayer(const Data& layer)
        {
            layer.allowOnly({"wave", "pitch", "length", "at", "attack", "decay", "gain", "lowpass", "highpass",
                "vibrato", "tremolo", "partials", "notes", "step", "ring", "pan"});
            // Notes take their length from the steps; without them the layer is a single sound of
            // `length` seconds.
            if (layer.find("notes"))
                return addTune(layer);
            const Samples sound
                = Instrument(layer).play(pairOr(layer, "pitch", c_concertA), layer["length"].asFloat(), m_noise);
            add(sound, toSamples(layer.floatOr("at", 0)), 0);
        }

        void addEcho(Vec2 delayAndShare)
        {
            // A copy, because the loop below writes to the channels it would otherwise read, and
            // echoes would be echoed again.
            const std::vector<Samples> dry = m_channels;
            for (int echo = 1; echo <= c_echoes; ++echo) {
                // Each echo comes from the other side.
                for (size_t side = 0; side < dry.size(); ++side) {
                    // With a share of 0.5 the echoes have 0.5, 0.25, 0.125 and 0.0625 of the
                    // level. With one channel the side is always 0, so they all stay there.
                    addTo(m_channels[(side + echo) % dry.size()], dry[side], toSamples(delayAndShare.x * echo),
                        std::pow(delayAndShare.y, static_cast<float>(echo)));
                }
            }
        }

        Waveform finish(float peak)
        {
            // Just above zero, so that a silent mix can be divided by it and stays silent.
            float loudest = 1e-6f;
            for (const Samples& channel : m_channels) {
                for (const float sample : channel)
                    loudest = std::max(loudest, std::abs(sample));
            }
            // Quiet mixes are raised as well: with a loudest sample of 0.25 and a peak of 0.5 all
            // are doubled. One factor for both channels keeps their balance.
            for (Samples& channel : m_channels)
                std::ranges::transform(channel, channel.begin(), [&](float sample) { return sample * peak / loudest; });
            return {std::move(m_channels)};
        }

    private:
        void addTune(const Data& layer)
        {
            std::vector<std::string> steps;
            std::istringstream score(layer["notes"].asText());
            for (std::string word; score >> word;) {
                // Bar lines only help the reader and take no time.
                if (word != "|")
                    steps.push_back(word);
            }
            const double step = layer["step"].asFloat();
            // A loop sets the number of steps and the notes repeat to fill it: 8 s with steps of
            // 0.25 s make 32, so 16 notes are played twice. Without a loop they are played once.
            const size_t count
                = m_loop > 0 && step > 0 ? static_cast<size_t>(std::lround(m_loop / c_rate / step)) : steps.size();
            // A remainder would cut the pattern off in the middle when the loop starts over.
            if (steps.empty() || count % steps.size() != 0)
                layer.fail(
                    "expected the loop to hold a whole number of these " + std::to_string(steps.size()) + " steps");

            const Instrument instrument(layer);
            for (size_t i = 0; i < count; ++i) {
                const std::string& word = steps[i % steps.size()];
                // A point is a rest. A dash was already counted by the note before it, and one
                // with no note before it is silent.
                if (word == "." || word == "-")
                    continue;
                // Counts the dashes that follow: "C4 - - ." holds for 3 steps, which with steps of
                // 0.25 s and a ring of 0.1 s sound for 0.85 s.
                size_t held = 1;
                while (i + held < count && steps[(i + held) % steps.size()] == "-")
                    ++held;
                const auto length = static_cast<float>(held * step + layer.floatOr("ring", 0));
                std::istringstream chord(word);
                for (std::string note; std::getline(chord, note, '+');) {
                    // An "x" strikes the layer's own pitch, which may glide, while a named note
                    // stays on one frequency. Notes joined by a plus all start together.
                    const Vec2 pitch
                        = note == "x" ? pairOr(layer, "pitch", c_concertA) : Vec2(frequencyOf(note, layer));
                    add(instrument.play(pitch, length, m_noise), toSamples(layer.floatOr("at", 0) + i * step),
                        layer.floatOr("pan", 0));
                }
            }
        }

        void add(const Samples& sound, size_t start, float pan)
        {
            addTo(m_channels.front(), sound, start, 1 - pan);
            if (m_channels.size() > 1)
                addTo(m_channels.back(), sound, start, 1 + pan);
        }

        /// What rings past the end of a loop sounds over its start, so there is no seam.
        void addTo(Samples& channel, const Samples& sound, size_t start, float gain) const
        {
            // Without a loop the channel first grows to fit, so the remainder below changes
            // nothing. In a loop of 1000 samples, sample 150 of a sound that starts at 900 lands
            // on 50.
            if (m_loop == 0)
                channel.resize(std::max(channel.size(), start + sound.size()));
            for (size_t i = 0; i < sound.size(); ++i)
                channel[(start + i) % channel.size()] += sound[i] * gain;
        }

        // Must stay before `m_channels`, whose number and length are worked out from it.
        size_t m_loop;
        std::vector<Samples> m_channels;
        Random m_noise {1};
    };
}

Waveform synthesise(const Data& recipe)
{
    recipe.allowOnly({"layers", "peak", "echo", "loop"});
    Mix mix(recipe);
    for (const Data& layer : recipe["layers"].items())
        mix.addLayer(layer);
    if (recipe.find("echo"))
        mix.addEcho(pairOr(recipe, "echo", 0));
    // Clamped, so that no sample leaves the range from -1 to 1.
    return mix.finish(std::clamp(recipe.floatOr("peak", 0.5f), 0.0f, 1.0f));
}

}
