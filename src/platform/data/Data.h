#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

/// How deep data may nest: maps and lists in one file, and objects, templates and assets that hold or name one another
/// across files. Reading it goes deeper on the stack at each step, so a chain of any length must end in a fault.
constexpr size_t c_maxNesting = 100;

/// A fault in a data file. The message starts with the file and the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A tree of values, as read from YAML or JSON. Each node knows where it came from, and every accessor throws a
/// `DataError` that names the place when the node is not what was asked for.
class Data {
public:
    enum class Kind { Null, Scalar, List, Map };

    Data() = default;
    static Data fromYaml(const std::string& text, const std::string& fileName);
    static Data fromJson(const std::string& text, const std::string& fileName);
    static Data text(std::string value);
    /// A scalar as it would be read without quotes: a number, a flag or a name.
    static Data word(std::string value);
    static Data flag(bool value) { return word(value ? "true" : "false"); }
    static Data number(int value) { return word(std::to_string(value)); }
    static Data number(float value);
    static Data list(std::vector<Data> items = {});
    static Data map(std::initializer_list<std::pair<std::string, Data>> entries = {});
    /// The same for many entries, in time that grows with their number. Fails on a key given twice.
    static Data mapOf(std::vector<std::pair<std::string, Data>> entries);

    bool isNull() const { return m_kind == Kind::Null; }
    bool isScalar() const { return m_kind == Kind::Scalar; }
    bool isList() const { return m_kind == Kind::List; }
    bool isMap() const { return m_kind == Kind::Map; }

    const std::string& asText() const;
    bool asFlag() const;
    int asInt() const;
    /// Always finite.
    float asFloat() const;

    /// A list's items; null counts as an empty list.
    const std::vector<Data>& items() const;
    /// A map's values in file order, each with its `key`; null counts as an empty map.
    const std::vector<Data>& entries() const;
    const std::string& key() const { return m_key; }
    const Data* find(std::string_view key) const;
    const Data& operator[](std::string_view key) const;
    float floatOr(std::string_view key, float fallback) const;
    int intOr(std::string_view key, int fallback) const;
    bool flagOr(std::string_view key, bool fallback) const;
    /// Fails on any other key.
    void allowOnly(std::initializer_list<std::string_view> keys) const { allowOnly({keys.begin(), keys.size()}); }
    void allowOnly(std::span<const std::string_view> keys) const;

    Data& append(Data item);
    /// Adds or replaces.
    Data& set(std::string key, Data value);
    /// The value under that key, added as null if there is none.
    Data& edit(std::string_view key);
    void erase(std::string_view key);
    /// Gives generated data the place of what it was made from, for error messages.
    Data& locateAt(const Data& origin);
    /// A node with no value at that line of a text, for a fault inside it: the line in the file when the text is a
    /// literal block (`|`), else the text's own.
    Data lineOfText(size_t index) const;

    [[noreturn]] void fail(const std::string& message) const;
    /// Compact, with maps in their own order.
    std::string toJson() const;

private:
    friend class YamlReader;

    [[noreturn]] void failExpecting(std::string_view expected) const;

    Kind m_kind = Kind::Null;
    bool m_quoted = false;
    int m_line = 0;
    /// Of a literal block, the line in the file of its first line of text; else 0.
    int m_blockLine = 0;
    std::shared_ptr<const std::string> m_file;
    std::string m_key;
    std::string m_text;
    std::vector<Data> m_children;
};

}
