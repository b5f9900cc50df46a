#pragma once

#include "platform/data/Assets.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <array>

namespace tv {

/// A state machine of keyed motions. docs/data.md describes its form.
class AnimationSet : public Asset {
public:
    static constexpr const char* c_folder = "animations";

    /// Position, rotation and scale by axis, then opacity.
    static constexpr size_t c_channelCount = 10;
    using Pose = std::array<float, c_channelCount>;
    static constexpr Pose c_restPose {0, 0, 0, 0, 0, 0, 1, 1, 1, 1};

    struct Track {
        size_t target = 0;
        size_t channel = 0;
        Curve curve;
    };

    struct TimedCall {
        float time = 0;
        const struct ClassInfo* type = nullptr;
        std::function<void(Referent&)> action;
    };

    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<TimedCall> events;
    };

    struct Parameter {
        std::string name;
        bool isTrigger = false;
    };

    struct Transition {
        /// Empty for every state but `to`.
        std::optional<size_t> from;
        size_t to = 0;
        std::optional<size_t> parameter;
        char comparison = '>';
        float threshold = 0;
        bool atEnd = false;
        float fade = 0;
    };

    /// Names of the animated objects; "." is the animator's own.
    std::vector<std::string> targets;
    std::vector<Parameter> parameters;
    /// The first one is the start.
    std::vector<State> states;
    std::vector<Transition> transitions;

private:
    void load(const Data& source, Assets& assets) override;
};

/// Plays an `AnimationSet` on its object and those below it, relative to how they stood at creation.
/// An unknown parameter or state is logged as an error.
class Animator : public Component {
public:
    static void describe(Description<Animator>& d);

    void setFloat(std::string_view parameter, float value);
    void setInt(std::string_view parameter, int value) { setFloat(parameter, static_cast<float>(value)); }
    void setBool(std::string_view parameter, bool value) { setFloat(parameter, value ? 1 : 0); }
    /// Stays set until a transition takes it.
    void setTrigger(std::string_view parameter) { setFloat(parameter, 1); }

    /// Jumps into the state, that share of its length in.
    void play(std::string_view state, float share = 0);
    /// Blends into the state over that share of the present state's length.
    void crossFade(std::string_view state, float share);

private:
    struct Target {
        Handle<Object> object;
        Vec3 position {0};
        Quat rotation = c_unrotated;
        Vec3 scale {1};
        /// A bit for each channel that some state moves.
        unsigned channels = 0;
        AnimationSet::Pose pose {};
        AnimationSet::Pose fadingFrom {};
    };

    void onAssembled() override;
    void onCreate() override;
    void onAnimate() override;
    std::optional<size_t> findState(std::string_view name) const;
    void enter(size_t state, float time, float fade);
    void takeTransition();
    void raiseEvents(float from, float to);
    void applyPose();

    const AnimationSet* m_set = nullptr;
    float m_speed = 1;
    /// Starts somewhere in its first state, so that copies do not move in step.
    bool m_randomStart = false;
    /// Goes on while the time scale is 0.
    bool m_realTime = false;

    std::vector<Target> m_targets;
    std::vector<float> m_values;
    size_t m_state = 0;
    std::string m_stateName;
    float m_time = 0;
    float m_fadeLength = 0;
    float m_fadeTime = 0;
    bool m_settled = false;
};

}
