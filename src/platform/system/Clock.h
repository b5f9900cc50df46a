#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The calendar clock. Two readings in a row never give the same instant.
class Clock {
public:
    virtual ~Clock() = default;

    UtcTime now();

private:
    virtual UtcTime read() = 0;

    UtcTime m_lastRead {};
    std::chrono::microseconds m_nudge {};
};

class SystemClock final : public Clock {
    UtcTime read() override;
};

/// Moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(UtcTime start)
        : m_time(start)
    {
    }

    void advance(std::chrono::microseconds amount) { m_time += amount; }

private:
    UtcTime read() override { return m_time; }

    UtcTime m_time;
};

/// The present run's clock.
UtcTime utcNow();

/// "Thu, 17 Dec 2026 15:40:47 GMT", whatever the locale; fractions of a second are dropped.
std::string formatRfc1123(UtcTime time);
std::optional<UtcTime> parseRfc1123(const std::string& text);
/// "2026-12-17T15:40:47Z".
std::optional<UtcTime> parseIso8601(const std::string& text);

}
