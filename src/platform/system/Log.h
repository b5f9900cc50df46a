/*
 * Formats log messages with fmt and hands them, with their level, to `writeLog`, which picks the
 * destination. `LogCapture` changes that destination for its own lifetime.
 */
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace tv {

enum class LogLevel { Info, Warning, Error };

const char* nameOf(LogLevel level);

/// Takes the developer log for as long as it lives. Without one, warnings and errors go to standard error.
class LogCapture {
public:
    using Receiver = std::function<void(LogLevel, const std::string&)>;

    explicit LogCapture(Receiver receiver);
    // A copy would put the same earlier receiver back a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

private:
    Receiver m_previous;
};

void writeLog(LogLevel level, const std::string& text);

// The text is formatted before anyone looks at the level, so an info message costs its formatting
// even when it is then dropped.
template<class... Args> void logInfo(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template<class... Args> void logWarning(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template<class... Args> void logError(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}
