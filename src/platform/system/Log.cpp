/*
 * Passes each message to the current receiver or, without one, prints warnings and errors and
 * drops the rest.
 */
#include "platform/system/Log.h"

#include <cstdio>
#include <utility>

namespace tv {

static LogCapture::Receiver s_receiver;

const char* nameOf(LogLevel level)
{
    constexpr const char* names[] = {"info", "warning", "error"};
    return names[static_cast<int>(level)];
}

LogCapture::LogCapture(Receiver receiver)
    : m_previous(std::exchange(s_receiver, std::move(receiver)))
{
}

// Each capture puts back the receiver it replaced, so nested ones must end in reverse order.
LogCapture::~LogCapture() { s_receiver = std::move(m_previous); }

void writeLog(LogLevel level, const std::string& text)
{
    if (s_receiver)
        s_receiver(level, text);
    else if (level != LogLevel::Info)
        std::fprintf(stderr, "terravow: %s: %s\n", nameOf(level), text.c_str());
}

}
