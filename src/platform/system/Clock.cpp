/*
 * Reads the time in microseconds and converts it to and from text. `now` adjusts the raw result of
 * `read` so that calls in quick succession still differ. Both parsers check the text's shape with
 * a pattern and leave the ranges to `assemble`; text that fails either gives an empty result.
 */
#include "platform/system/Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <regex>

namespace tv {

using namespace std::chrono;

constexpr std::array c_weekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array c_months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

UtcTime Clock::now()
{
    const UtcTime reading = read();
    // Each result is at least 1us after the one before, unless the clock was set back, which is
    // followed at once. After a result of 100, readings of 100, 100 and 105 give 101, 102 and 105.
    m_nudge = reading >= m_lastRead ? std::max(m_lastRead + m_nudge + 1us - reading, 0us) : 0us;
    m_lastRead = reading;
    return reading + m_nudge;
}

UtcTime SystemClock::read() { return floor<microseconds>(system_clock::now()); }

std::string formatRfc1123(UtcTime time)
{
    // Rounds down before 1970 too, so the time of day is never negative.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(floor<std::chrono::seconds>(time - day));
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", c_weekdays[weekday(day).c_encoding()],
        static_cast<unsigned>(date.day()), c_months[static_cast<unsigned>(date.month()) - 1],
        static_cast<int>(date.year()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

/// The time of day is in the match's groups 4 to 6.
static std::optional<UtcTime> assemble(int yearNumber, int monthNumber, int dayNumber, const std::smatch& match)
{
    const year_month_day date = year(yearNumber) / monthNumber / dayNumber;
    const int hour = std::stoi(match[4]);
    const int minute = std::stoi(match[5]);
    const int second = std::stoi(match[6]);
    // `ok()` refuses days such as 30 February. A leap second, written as 60, is refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
        return {};
    return sys_days(date) + hours(hour) + minutes(minute) + std::chrono::seconds(second);
}

std::optional<UtcTime> parseRfc1123(const std::string& text)
{
    static const std::regex pattern(R"(\w{3}, (\d\d) (\w{3}) (\d{4}) (\d\d):(\d\d):(\d\d) GMT)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return {};
    // An unknown month name gives 12 + 1 = 13, which `assemble` refuses. The weekday is not
    // compared with the date.
    const auto month = std::ranges::find(c_months, match.str(2)) - c_months.begin() + 1;
    return assemble(std::stoi(match[3]), static_cast<int>(month), std::stoi(match[1]), match);
}

std::optional<UtcTime> parseIso8601(const std::string& text)
{
    static const std::regex pattern(R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)Z)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return {};
    return assemble(std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), match);
}

}
