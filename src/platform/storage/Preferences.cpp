#include "platform/storage/Preferences.h"

#include "platform/data/Assets.h"
#include "platform/system/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

namespace tv {

namespace fs = std::filesystem;

namespace {
    constexpr const char* c_saveName = "/save.json";
    constexpr const char* c_copyName = "/save.copy.json";

    class OpenFile {
    public:
        OpenFile(const std::string& path, int flags)
            : m_path(path)
            , m_descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0600))
        {
            require(m_descriptor >= 0);
        }
        OpenFile(const OpenFile&) = delete;
        OpenFile& operator=(const OpenFile&) = delete;
        ~OpenFile() { ::close(m_descriptor); }

        void write(std::string_view bytes) const
        {
            while (!bytes.empty()) {
                const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
                require(written >= 0 || errno == EINTR);
                bytes.remove_prefix(static_cast<size_t>(std::max<ssize_t>(written, 0)));
            }
        }
        void sync() const { require(::fsync(m_descriptor) == 0); }

    private:
        void require(bool success) const
        {
            if (!success)
                throw std::system_error(errno, std::generic_category(), m_path);
        }

        std::string m_path;
        int m_descriptor;
    };

    void replaceFile(const std::string& path, std::string_view content)
    {
        const std::string temporary = path + ".tmp";
        // A FIFO left in its place would make the open wait for a reader; without waiting, it fails.
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK);
        file.write(content);
        file.sync();
        fs::rename(temporary, path);
    }

    /// Whether anything at all is there. A link counts as itself, not as where it leads: one that leads nowhere, in a
    /// loop or to a disk that is not mounted, is in the way, not a save that never was.
    bool isPresent(const std::string& path, std::error_code& unseen)
    {
        const fs::file_status status = fs::symlink_status(path, unseen);
        // "Not found" is an answer, not a failure to look.
        if (fs::status_known(status))
            unseen.clear();
        return fs::exists(status);
    }

    bool isPresent(const std::string& path)
    {
        std::error_code ignored;
        return isPresent(path, ignored);
    }

    std::string asidePath(const std::string& path, int number) { return fmt::format("{}.unreadable-{}", path, number); }

    std::string freeAsidePath(const std::string& path)
    {
        int number = 1;
        while (isPresent(asidePath(path, number)))
            ++number;
        return asidePath(path, number);
    }

    bool setAside(const std::string& path)
    {
        const std::string newPath = freeAsidePath(path);
        std::error_code failure;
        fs::rename(path, newPath, failure);
        if (failure)
            logError("the saved game {} cannot be read, nor set aside: {}", path, failure.message());
        else
            logWarning("the saved game {} cannot be read; it is kept as {}", path, newPath);
        return !failure;
    }

    /// A link whose target is not there or cannot be reached, as in a loop.
    bool leadsNowhere(const std::string& path)
    {
        std::error_code unseen;
        return fs::is_symlink(fs::symlink_status(path, unseen)) && !fs::exists(fs::status(path, unseen));
    }

    /// Copies the file before its values that cannot be read are written over. One that is gone, removed by hand or by
    /// a tool that syncs it, has nothing left to keep, and a link that leads nowhere is set aside; any other failure
    /// throws, and the save waits for a later try.
    void keepAside(const std::string& path)
    {
        std::error_code unseen;
        if (!isPresent(path, unseen) && !unseen) {
            logWarning("the saved game {} is gone, and its values that could not be read with it", path);
            return;
        }
        // The save replaces only the link, not what it leads to: the link is kept, so that nothing it reaches is lost
        // when its disk comes back.
        if (leadsNowhere(path)) {
            if (!setAside(path))
                throw std::runtime_error(fmt::format("{} is in the way", path));
            return;
        }
        const std::string copy = freeAsidePath(path);
        try {
            fs::copy_file(path, copy);
            OpenFile(copy, O_RDONLY).sync();
        } catch (const std::system_error& failure) {
            // A copy cut short, as by a full disk, must not pass for the save as it was.
            std::error_code ignored;
            if (failure.code() != std::errc::file_exists)
                fs::remove(copy, ignored);
            throw;
        }
        logWarning("the saved game as it was is kept as {}", copy);
    }

    /// Whole numbers that an `int` holds, also when written as 5.0.
    std::optional<int> wholeNumber(const nlohmann::json& value)
    {
        if (value.is_number_unsigned())
            return std::in_range<int>(value.get<uint64_t>()) ? std::optional(value.get<int>()) : std::nullopt;
        if (value.is_number_integer())
            return std::in_range<int>(value.get<int64_t>()) ? std::optional(value.get<int>()) : std::nullopt;
        if (!value.is_number_float())
            return std::nullopt;
        const double number = value.get<double>();
        const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
        return fits && number == std::trunc(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
    }
}

Preferences::Preferences(std::string folder)
    : m_folder(std::move(folder))
{
    const std::string path = m_folder + c_saveName;
    if (tryLoad(path))
        return;
    if (isPresent(path))
        m_fileIsBlocked = !setAside(path);
    else if (!isPresent(asidePath(path, 1))) // Otherwise an earlier run set it aside and could not write it anew.
        return;

    const std::string copy = m_folder + c_copyName;
    if (tryLoad(copy)) {
        logWarning("going on from the last good copy of the saved game");
        flush();
        return;
    }
    if (isPresent(copy) && !setAside(copy))
        m_fileIsBlocked = true;
    logWarning("there is no good copy of the saved game; starting afresh");
}

bool Preferences::tryLoad(const std::string& path)
{
    nlohmann::json content;
    try {
        content = nlohmann::json::parse(readFile(path));
    } catch (const std::exception&) {
        return false;
    }
    if (!content.is_object())
        return false;
    std::vector<std::string> unreadable;
    for (const auto& [key, value] : content.items()) {
        if (const std::optional<int> number = wholeNumber(value))
            m_values[key] = *number;
        else if (value.is_string())
            m_values[key] = value.get<std::string>();
        else
            unreadable.push_back(key);
    }
    m_strHeldIn = path;
    // A flush writes the save without them, so the file as it is now is copied first.
    if (!unreadable.empty())
        keepBeforeWrite(path, unreadable);
    return true;
}

void Preferences::keepBeforeWrite(const std::string& path, const std::vector<std::string>& keys)
{
    // It may come after the run's last flush, as the coins' write at a quit does, so it promises no copy in this run.
    logWarning("the saved game {} holds values that cannot be read ({}); it is copied before a save writes over them",
        path, fmt::join(keys, ", "));
    if (m_strKeepBeforeWrite.empty())
        m_strKeepBeforeWrite = path;
}

int Preferences::getInt(const std::string& key, int fallback) const
{
    const auto found = m_values.find(key);
    const int* value = found == m_values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::getText(const std::string& key, const std::string& fallback) const
{
    const auto found = m_values.find(key);
    const std::string* value = found == m_values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : fallback;
}

template<class T> void Preferences::set(const std::string& key, T value)
{
    const auto found = m_values.find(key);
    if (found != m_values.end() && !std::holds_alternative<T>(found->second) && !m_strHeldIn.empty())
        keepBeforeWrite(m_strHeldIn, {key});
    m_values[key] = std::move(value);
}

void Preferences::setInt(const std::string& key, int value) { set(key, value); }

void Preferences::setText(const std::string& key, std::string value) { set(key, std::move(value)); }

Data Preferences::toData() const
{
    std::vector<std::pair<std::string, Data>> entries;
    entries.reserve(m_values.size());
    for (const auto& [key, value] : m_values) {
        const int* number = std::get_if<int>(&value);
        entries.emplace_back(key, number ? Data::number(*number) : Data::text(std::get<std::string>(value)));
    }
    return Data::mapOf(std::move(entries));
}

void Preferences::writeFile()
{
    if (m_fileIsBlocked)
        throw std::runtime_error("an unreadable saved game is in the way");
    fs::create_directories(m_folder);
    if (!m_strKeepBeforeWrite.empty()) {
        keepAside(m_strKeepBeforeWrite);
        m_strKeepBeforeWrite.clear();
    }
    const std::string content = toData().toJson() + '\n';
    replaceFile(m_folder + c_saveName, content);
    // A second, separate copy: what damages one file rarely reaches both.
    replaceFile(m_folder + c_copyName, content);
    OpenFile(m_folder, O_RDONLY | O_DIRECTORY).sync();
    // Until now it may have been the spare copy, after a recovery that could not write.
    m_strHeldIn = m_folder + c_saveName;
}

bool Preferences::flush()
{
    ++m_flushCount;
    try {
        if (!m_folder.empty())
            writeFile();
        return true;
    } catch (const std::exception& failure) {
        logError("the game could not be saved: {}", failure.what());
        return false;
    }
}

}
