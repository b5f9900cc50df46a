#include "drive/Script.h"

#include "platform/data/Description.h"

#include <iostream>
#include <sstream>

namespace tv {

namespace {
    constexpr float c_longestWait = 86400;
    constexpr float c_longestClockJump = 3e9f;

    /// The words after a command's name.
    class Arguments {
    public:
        explicit Arguments(const std::string& line)
        {
            std::istringstream stream(line);
            for (std::string word; stream >> word;)
                m_words.push_back(word);
        }

        bool empty() const { return m_words.empty(); }

        std::string word()
        {
            if (empty())
                throw std::runtime_error("an argument is missing");
            std::string first = std::move(m_words.front());
            m_words.erase(m_words.begin());
            return first;
        }

        std::string lastWord()
        {
            std::ranges::reverse(m_words);
            std::string last = word();
            std::ranges::reverse(m_words);
            return last;
        }

        /// Whether that was the last word.
        bool dropLast(std::string_view option)
        {
            const bool given = !empty() && m_words.back() == option;
            if (given)
                m_words.pop_back();
            return given;
        }

        /// All that is left, since names may hold spaces.
        std::string rest()
        {
            std::string text = word();
            while (!empty())
                text += ' ' + word();
            return text;
        }

        float number(float low = -1e6f, float high = 1e6f)
        {
            const float value = Data::word(word()).asFloat();
            if (value < low || value > high)
                throw std::runtime_error(fmt::format("expected a number from {} to {}", low, high));
            return value;
        }

        Vec2 point() { return {number(), number()}; }
        int finger() { return empty() ? 0 : static_cast<int>(number(0, 9)); }

    private:
        std::vector<std::string> m_words;
    };

    Object& objectAt(const std::string& path)
    {
        if (const Handle<Object> object = world().findByPath(path))
            return *object;
        throw std::runtime_error(fmt::format("there is no object at '{}'", path));
    }

    const ClassInfo& classNamed(const std::string& name)
    {
        if (const ClassInfo* type = findClass(name))
            return *type;
        throw std::runtime_error(fmt::format("there is no class '{}'", name));
    }

    Data describeComponents(const ClassInfo& type)
    {
        Data list = Data::list();
        for (const Handle<Component>& component : world().findAll<Component>()) {
            const ClassInfo& own = classOf(*component);
            if (!own.isA(type))
                continue;
            list.append(Data::map({{"path", Data::text(component->object().path())}, {"class", Data::text(own.name)},
                {"position", writeValue(component->position())},
                {"active", Data::flag(component->object().isActiveInScene())},
                {"enabled", Data::flag(component->isEnabled())},
                {"fields", own.write(static_cast<Referent*>(component.get()))}}));
        }
        return list;
    }

    void callOperation(const std::string& path, const std::string& name)
    {
        const ClassInfo& type = classNamed(name.substr(0, name.find('.')));
        const OperationInfo* operation = type.findOperation(name.substr(name.find('.') + 1));
        if (!operation || operation->readArgument)
            throw std::runtime_error(fmt::format("'{}' is not an operation that runs without an argument", name));
        for (const auto& component : objectAt(path).components()) {
            if (classOf(*component).isA(type))
                return operation->bind({}, {})(*component);
        }
        throw std::runtime_error(fmt::format("{} has no {}", path, type.name));
    }

    Data takeTexts(std::vector<std::string>& texts)
    {
        Data list = Data::list();
        for (std::string& text : std::exchange(texts, {}))
            list.append(Data::text(std::move(text)));
        return list;
    }

    Data takeLog(Session& session)
    {
        Data lines = Data::list();
        for (const Session::LogLine& line : std::exchange(session.log, {}))
            lines.append(Data::map({{"level", Data::text(nameOf(line.level))}, {"text", Data::text(line.text)}}));
        return Data::map({{"log", lines}, {"sounds", takeTexts(session.sounds)}, {"links", takeTexts(session.links)}});
    }

    /// Empty when the command is not a question.
    std::optional<Data> ask(Session& session, const std::string& command, Arguments& arguments)
    {
        if (command == "scene") {
            return Data::map(
                {{"scene", Data::text(world().sceneName())}, {"timeScale", Data::number(timing().timeScale)},
                    {"quit", Data::flag(session.runtime().quitRequested())}});
        }
        if (command == "get")
            return Data::map({{"components", describeComponents(classNamed(arguments.word()))}});
        if (command == "ui")
            return session.describeUi();
        if (command == "store")
            return Data::map({{"store", preferences().toData()}});
        if (command == "log")
            return takeLog(session);
        return {};
    }

    void act(Session& session, const std::string& command, Arguments& arguments)
    {
        if (command == "wait") {
            session.wait(arguments.number(0, c_longestWait));
        } else if (command == "press" || command == "move") {
            const Vec2 point = arguments.point();
            const int finger = arguments.finger();
            command == "press" ? session.press(point, finger) : session.move(point, finger);
        } else if (command == "release") {
            session.release(arguments.finger());
        } else if (command == "tap") {
            session.tap(arguments.point());
        } else if (command == "tap-world") {
            const Vec2 point = arguments.point();
            session.tapWorld(point.x, point.y);
        } else if (command == "click") {
            session.click(objectAt(arguments.rest()));
        } else if (command == "click-call") {
            session.clickButton(arguments.word());
        } else if (command == "key") {
            if (arguments.word() != "escape")
                throw std::runtime_error("the only key is escape");
            session.escape();
        } else if (command == "type") {
            session.type(arguments.rest());
        } else if (command == "wheel") {
            session.wheel(arguments.number());
        } else if (command == "clock") {
            session.moveClock(arguments.number(-c_longestClockJump, c_longestClockJump));
        } else if (command == "suspend") {
            session.runtime().suspend();
        } else if (command == "resume") {
            session.runtime().resume();
        } else if (command == "call") {
            const std::string operation = arguments.lastWord();
            callOperation(arguments.rest(), operation);
        } else if (command == "screenshot") {
            const bool withAids = arguments.dropLast("aids");
            session.screenshot(arguments.rest(), withAids);
        } else {
            throw std::runtime_error(fmt::format("unknown command '{}'", command));
        }
    }
}

Data runCommand(Session& session, const std::string& line)
{
    try {
        Arguments arguments(line);
        const std::string command = arguments.word();
        Data reply = Data::map({{"ok", Data::flag(true)}});
        if (const std::optional<Data> answer = ask(session, command, arguments)) {
            for (const Data& entry : answer->entries())
                reply.set(entry.key(), entry);
        } else {
            act(session, command, arguments);
        }
        if (!arguments.empty())
            throw std::runtime_error(fmt::format("unexpected '{}'", arguments.rest()));
        return reply;
    } catch (const std::exception& failure) {
        return Data::map({{"ok", Data::flag(false)}, {"error", Data::text(failure.what())}});
    }
}

bool runScript(Session& session, std::istream& script, std::ostream& replies)
{
    bool allOk = true;
    for (std::string line; std::getline(script, line);) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        const Data reply = runCommand(session, line);
        allOk &= reply["ok"].asFlag();
        replies << reply.toJson() << std::endl;
    }
    return allOk;
}

}
