#pragma once

#include "platform/data/Data.h"

#include <map>
#include <variant>

namespace tv {

/// Whole numbers and texts under keys. Changes are in memory until `flush`.
class Preferences {
public:
    /// A store that lasts as long as this object.
    Preferences() = default;
    /// A store in one file of that folder. A file that cannot be read is set aside, and the spare copy that
    /// every flush leaves is used instead.
    explicit Preferences(std::string folder);

    /// An absent key, or one that holds the other type, gives the fallback.
    int getInt(const std::string& key, int fallback) const;
    std::string getText(const std::string& key, const std::string& fallback) const;
    /// Writing over a value of the other type loses it, so the file that holds it is copied at the next flush.
    void setInt(const std::string& key, int value);
    void setText(const std::string& key, std::string value);
    void eraseAll() { m_values.clear(); }

    /// Replaces the file in one step: whenever the process dies, the old or the new save is there. A failure is
    /// logged and leaves the old file.
    bool flush();
    int flushCount() const { return m_flushCount; }

    Data toData() const;

private:
    using Values = std::map<std::string, std::variant<int, std::string>>;

    template<class T> void set(const std::string& key, T value);
    void keepBeforeWrite(const std::string& path, const std::vector<std::string>& keys);
    bool tryLoad(const std::string& path);
    void writeFile();

    std::string m_folder;
    Values m_values;
    int m_flushCount = 0;
    /// An unreadable save that could not be set aside must not be overwritten either.
    bool m_fileIsBlocked = false;
    /// The file that holds the values as they were loaded, or were last written.
    std::string m_strHeldIn;
    /// A save that held values which the store cannot keep, to be copied before it is first written over.
    std::string m_strKeepBeforeWrite;
};

Preferences& preferences();

}
