/*
 * Reads an animator's parameters, states and transitions from data into an AnimationSet. load()
 * keeps to that order because transitions name states and parameters but store indices into the
 * lists filled before. Tracks likewise store an index into one list of targets, which all states
 * share and which grows as they are read. Bad input goes to Data::fail() at the entry concerned,
 * and the code behind each check relies on that call not returning.
 */
#include "platform/animation/Animator.h"
#include "platform/data/Description.h"

#include <fmt/core.h>

#include <sstream>

namespace tv {

namespace {
    constexpr int c_keysPerWave = 8;
    constexpr int c_maxWaveKeys = 400;

    /// The end of a track's name, the first channel that it moves, and how many.
    struct Suffix {
        std::string_view text;
        size_t channel;
        size_t count;
    };

    // Channels 0 to 2 are position, 3 to 5 rotation, 6 to 8 scale and 9 opacity; the same numbers
    // index c_restPose. No entry is the ending of another, so their order does not affect the
    // search.
    constexpr Suffix c_suffixes[] = {{".position.x", 0, 1}, {".position.y", 1, 1}, {".position.z", 2, 1},
        {".rotation.x", 3, 1}, {".rotation.y", 4, 1}, {".rotation.z", 5, 1}, {".scale.x", 6, 1}, {".scale.y", 7, 1},
        {".scale.z", 8, 1}, {".scale", 6, 3}, {".opacity", 9, 1}};

    // Turns a name into its index; of several items with the same name the first is taken. The
    // data is passed only to place the error.
    template<class Item> size_t indexOf(const std::vector<Item>& items, const std::string& name, const Data& where)
    {
        const auto found = std::ranges::find(items, name, &Item::name);
        if (found == items.end())
            where.fail(fmt::format("there is no state or parameter '{}' here", name));
        return static_cast<size_t>(found - items.begin());
    }

    // Samples a sine into curve keys. Cycles and phase count whole waves, so a phase of 0.25
    // starts at the crest. The wave swings about "around", or about the channel's rest value if
    // that is not given.
    Curve readWave(const Data& data, float length, float rest)
    {
        data.allowOnly({"wave", "cycles", "phase", "around"});
        const float amount = data["wave"].asFloat();
        const float cycles = data.floatOr("cycles", 1);
        // 1.5 cycles make 12 steps and so 13 keys. The lower limit keeps one step when cycles is
        // 0, which the division into shares needs; the upper one spreads the keys wider beyond 50
        // cycles.
        const int count = static_cast<int>(std::clamp<float>(std::ceil(cycles * c_keysPerWave), 1, c_maxWaveKeys));
        std::vector<Curve::Key> keys;
        for (int i = 0; i <= count; ++i) {
            const float share = unblend(0, count, i);
            const float angle = 2 * c_pi * (share * cycles + data.floatOr("phase", 0));
            // The derivative of the key's value by time, given for both sides of the key so that
            // the curve follows the sine between keys. It divides by the length, which readState()
            // has checked to be above 0.
            const float slope = amount * std::cos(angle) * 2 * c_pi * cycles / length;
            keys.push_back({share * length, data.floatOr("around", rest) + amount * std::sin(angle), slope, slope});
        }
        return Curve(std::move(keys));
    }

    // Splits a key into target and channel: "Hand.scale" gives the target "Hand" and three tracks,
    // for channels 6, 7 and 8, that share one curve. "Hand.scale.x" gives a single track for
    // channel 6.
    void readTrack(const Data& data, Assets& assets, AnimationSet::State& state, std::vector<std::string>& targets)
    {
        const auto* suffix
            = std::ranges::find_if(c_suffixes, [&](const Suffix& s) { return data.key().ends_with(s.text); });
        if (suffix == std::end(c_suffixes))
            data.fail("expected Object.position.x, Object.rotation.y, Object.scale, Object.opacity or the like");
        std::string name = data.key().substr(0, data.key().size() - suffix->text.size());
        // A key that is only a suffix, such as ".opacity", is filed under the target name ".".
        if (name.empty())
            name = ".";
        // For a new name the search ends at the end of the list, and that distance is just the
        // index which push_back() then gives it.
        const auto target = static_cast<size_t>(std::ranges::find(targets, name) - targets.begin());
        if (target == targets.size())
            targets.push_back(name);

        // A map with a "wave" entry is computed here; any other form is left to the reader for
        // Curve.
        const bool isWave = data.isMap() && data.find("wave");
        const Curve curve = isWave ? readWave(data, state.length, AnimationSet::c_restPose[suffix->channel])
                                   : read<Curve>(data, assets);
        for (size_t i = 0; i < suffix->count; ++i)
            state.tracks.push_back({target, suffix->channel + i, curve});
    }

    AnimationSet::TimedCall readEvent(const Data& data)
    {
        if (data.items().size() != 2)
            data.fail("expected [time, Class.operation]");
        const std::string& name = data.items()[1].asText();
        // The text is split at its first dot. Without a dot both lookups get the whole text,
        // because npos + 1 is 0.
        const ClassInfo* type = findClass(name.substr(0, name.find('.')));
        const OperationInfo* operation = type ? type->findOperation(name.substr(name.find('.') + 1)) : nullptr;
        // An event has only a time and a name, so an operation that reads an argument could not be
        // given one.
        if (!operation || operation->readArgument)
            data.fail(fmt::format("expected a Class.operation without an argument, and '{}' is none", name));
        return {data.items()[0].asFloat(), type, operation->bind({}, {})};
    }

    AnimationSet::State readState(const Data& data, Assets& assets, std::vector<std::string>& targets)
    {
        data.allowOnly({"length", "loop", "tracks", "events"});
        AnimationSet::State state {data.key(), data.floatOr("length", 1), data.flagOr("loop", false), {}, {}};
        // Must come before the tracks are read, because readWave() divides by the length.
        if (state.length <= 0)
            data.fail("expected a length above 0");
        if (const Data* tracks = data.find("tracks")) {
            for (const Data& track : tracks->entries())
                readTrack(track, assets, state, targets);
        }
        if (const Data* events = data.find("events"))
            std::ranges::transform(events->items(), std::back_inserter(state.events), readEvent);
        return state;
    }

    // Takes three forms: "Speed > 0" sets comparison and threshold, "not Grounded" compares by '='
    // with the threshold left at its default, and a bare name leaves both at their defaults.
    void readCondition(const Data& data, const AnimationSet& set, AnimationSet::Transition& transition)
    {
        std::istringstream words(data.asText());
        std::string name;
        words >> name;
        if (name == "not") {
            words >> name;
            transition.comparison = '=';
        } else if (words >> transition.comparison) {
            // The comparison is a single character. In "Speed >= 1" the '=' is left over for the
            // threshold, which cannot be read as a number, so the condition is refused.
            if (!(words >> transition.threshold)
                || std::string_view("<=>").find(transition.comparison) == std::string_view::npos)
                data.fail("expected a condition such as 'Speed > 0'");
        }
        transition.parameter = indexOf(set.parameters, name, data);
    }

    AnimationSet::Transition readTransition(const Data& data, const AnimationSet& set)
    {
        data.allowOnly({"from", "to", "when", "atEnd", "fade"});
        AnimationSet::Transition transition;
        // "from" and "when" are optional; without them the transition keeps its default source and
        // parameter. "to" has to name a state.
        if (const Data* from = data.find("from"))
            transition.from = indexOf(set.states, from->asText(), *from);
        transition.to = indexOf(set.states, data["to"].asText(), data);
        if (const Data* condition = data.find("when"))
            readCondition(*condition, set, transition);
        transition.atEnd = data.flagOr("atEnd", false);
        transition.fade = data.floatOr("fade", 0);
        return transition;
    }
}

void AnimationSet::load(const Data& source, Assets& assets)
{
    source.allowOnly({"parameters", "states", "transitions"});
    if (const Data* list = source.find("parameters")) {
        for (const Data& parameter : list->entries()) {
            const std::string& type = parameter.asText();
            if (type != "float" && type != "int" && type != "bool" && type != "trigger")
                parameter.fail("expected float, int, bool or trigger");
            // All four type names are accepted, but the only thing kept of them is whether the
            // parameter is a trigger.
            parameters.push_back({parameter.key(), type == "trigger"});
        }
    }
    // Parameters and transitions may be left out, but the states may not.
    for (const Data& state : source["states"].entries())
        states.push_back(readState(state, assets, targets));
    if (states.empty())
        source.fail("expected at least one state");
    if (const Data* list = source.find("transitions")) {
        for (const Data& transition : list->items())
            transitions.push_back(readTransition(transition, *this));
    }
}

}
