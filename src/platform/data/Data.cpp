/*
 * Turns YAML and JSON text into one tree of nodes, reads typed values out of it, and edits or
 * writes it back as JSON. YAML arrives as parser events that a reader stacks into nodes, while
 * JSON is parsed whole and then converted recursively. Both paths limit nesting and leave a file
 * and line on the nodes, which the accessors use when they throw. Scalars stay as text with a
 * quoted mark until an accessor parses them, so a quoted number is refused as a number.
 */
#include "platform/data/Data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_set>

namespace tv {

/// Whether the bytes are UTF-8 as the standard has it: no overlong forms, no surrogates, nothing past U+10FFFF.
static bool isUtf8(std::string_view text)
{
    // Indexed by sequence length: a code below its entry was written with more bytes than it
    // needs, such as C0 80 for 0.
    constexpr char32_t c_smallestOfSize[] = {0, 0, 0x80, 0x800, 0x10000};
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t size = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
        // Size 0 is a continuation byte where a lead belongs. The length is checked here so that
        // the loop below cannot read past the end.
        if (size == 0 || lead > 0xf4 || i + size > text.size())
            return false;
        // The mask keeps the lead's payload bits: 0x1f for two bytes, 0x0f for three, 0x07 for
        // four. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t code = size == 1 ? lead : lead & (0x7fu >> size);
        for (size_t k = 1; k < size; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3fu);
        }
        if (code < c_smallestOfSize[size] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += size;
    }
    return true;
}

/// Builds the tree straight from the parser's events, which is several times faster than going through its nodes.
class YamlReader : public YAML::EventHandler {
public:
    // Keeps only a view of `source`, so the text must outlive the reader.
    YamlReader(std::string_view source, const std::string& fileName)
        : m_source(source.substr(source.starts_with(c_byteOrderMark) ? c_byteOrderMark.size() : 0))
        , m_file(std::make_shared<const std::string>(fileName))
    {
        m_result.m_file = m_file;
        m_result.m_line = 1; // What an empty file gives.
    }

    Data takeResult() { return std::move(m_result); }

    void OnDocumentStart(const YAML::Mark&) override { }
    void OnDocumentEnd() override { }
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { add(node(Data::Kind::Null, mark)); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override
    {
        // A `DataError` thrown from an event is no `YAML::Exception`, so it leaves `fromYaml` as
        // it is, with the place already in it.
        node(Data::Kind::Null, mark).fail("aliases are not supported; use a template");
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t, const std::string& value) override
    {
        Data scalar = node(Data::Kind::Scalar, mark);
        if (!isUtf8(value))
            scalar.fail("the text is not UTF-8");
        scalar.m_text = value;
        // yaml-cpp tags a scalar "!" when it is not plain, which covers quotes and literal blocks.
        scalar.m_quoted = tag == "!";
        // A literal block's text starts on the line below its mark, and keeps the file's lines.
        if (mark.pos >= 0 && static_cast<size_t>(mark.pos) < m_source.size() && m_source[mark.pos] == '|')
            scalar.m_blockLine = mark.line + 2;
        add(std::move(scalar));
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override
    {
        open(node(Data::Kind::List, mark));
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override
    {
        open(node(Data::Kind::Map, mark));
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

private:
    // A container still being filled. In a map, `key` holds the key that waits for its value.
    struct Open {
        Data container;
        std::optional<Data> key;
        /// A map's keys, once it has too many to look through one by one.
        std::unordered_set<std::string> keys;
    };

    // Small maps are searched directly. At 16 entries the set is filled from them once, and from
    // then on the insertion both tests and records the key, so a large map does not cost quadratic
    // time.
    static bool isNewKey(Open& open, const std::string& key)
    {
        constexpr size_t c_keysLookedThrough = 16;
        const std::vector<Data>& entries = open.container.m_children;
        if (entries.size() < c_keysLookedThrough)
            return !open.container.find(key);
        if (open.keys.empty()) {
            for (const Data& entry : entries)
                open.keys.insert(entry.m_key);
        }
        return open.keys.insert(key).second;
    }

    Data node(Data::Kind kind, const YAML::Mark& mark) const
    {
        Data data;
        data.m_kind = kind;
        data.m_file = m_file;
        // The parser counts lines from 0, messages from 1.
        data.m_line = mark.line + 1;
        return data;
    }

    // Allows `c_maxNesting` containers open at once and fails on the next, which also stops the
    // parser from going deeper.
    void open(Data container)
    {
        if (m_open.size() >= c_maxNesting)
            container.fail("nested too deeply");
        m_open.push_back({std::move(container), {}});
    }

    void close()
    {
        // Must leave the stack before `add`, which takes the top of the stack as the parent.
        Data finished = std::move(m_open.back().container);
        m_open.pop_back();
        add(std::move(finished));
    }

    void add(Data value)
    {
        // With nothing open, the value is the root of the document.
        if (m_open.empty()) {
            m_result = std::move(value);
            return;
        }
        Open& open = m_open.back();
        Data& container = open.container;
        std::optional<Data>& key = open.key;
        if (container.isList()) {
            container.m_children.push_back(std::move(value));
        } else if (!key) {
            // `asText` also refuses a null, list or map used as a key.
            if (!isNewKey(open, value.asText()))
                value.fail(fmt::format("'{}' is given twice", value.m_text));
            key = std::move(value);
        } else {
            // The value takes the line of its key, so a fault in a list that starts below `size:`
            // is reported at `size:` itself.
            value.m_key = std::move(key->m_text);
            value.m_line = key->m_line;
            container.m_children.push_back(std::move(value));
            // An empty key makes the next value count as a key again.
            key.reset();
        }
    }

    /// The parser's marks count from after a byte order mark.
    static constexpr std::string_view c_byteOrderMark = "\xef\xbb\xbf";

    std::string_view m_source;
    std::shared_ptr<const std::string> m_file;
    std::vector<Open> m_open;
    Data m_result;
};

Data Data::fromYaml(const std::string& text, const std::string& fileName)
{
    try {
        std::istringstream stream(text);
        YamlReader reader(text, fileName);
        YAML::Parser(stream).HandleNextDocument(reader);
        return reader.takeResult();
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

// Depth counts the value itself, starting from 0 at the root, so a scalar inside 100 containers
// already fails. Errors from here have no place; `fromJson` adds it.
static Data convert(const nlohmann::ordered_json& json, size_t depth)
{
    if (depth >= c_maxNesting)
        throw DataError("nested too deeply");
    if (json.is_null())
        return {};
    if (json.is_string())
        return Data::text(json.get<std::string>());
    // Null and strings are primitives too, so they must be handled before this. What remains,
    // numbers and booleans, becomes unquoted text that `asInt`, `asFloat` and `asFlag` accept.
    if (json.is_primitive())
        return Data::word(json.dump());
    if (json.is_array()) {
        std::vector<Data> items;
        items.reserve(json.size());
        for (const auto& item : json)
            items.push_back(convert(item, depth + 1));
        return Data::list(std::move(items));
    }
    std::vector<std::pair<std::string, Data>> entries;
    entries.reserve(json.size());
    for (const auto& [key, value] : json.items())
        entries.emplace_back(key, convert(value, depth + 1));
    return Data::mapOf(std::move(entries));
}

Data Data::fromJson(const std::string& text, const std::string& fileName)
{
    Data origin;
    origin.m_file = std::make_shared<const std::string>(fileName);
    origin.m_line = 1;
    try {
        // `locateAt` returns a reference to the temporary tree, which is moved out before the
        // temporary ends.
        return std::move(convert(nlohmann::ordered_json::parse(text), 0).locateAt(origin));
    } catch (const std::exception& error) {
        origin.fail(error.what());
    }
}

// The quoted mark makes `asInt`, `asFloat` and `asFlag` refuse it, even if it reads "5" or "true".
Data Data::text(std::string value)
{
    Data data = word(std::move(value));
    data.m_quoted = true;
    return data;
}

Data Data::word(std::string value)
{
    Data data;
    data.m_kind = Kind::Scalar;
    data.m_text = std::move(value);
    return data;
}

// The shortest text that reads back as the same float. An infinity or NaN can be written, but
// `asFloat` will refuse it.
Data Data::number(float value) { return word(fmt::format("{}", value)); }

Data Data::mapOf(std::vector<std::pair<std::string, Data>> entries)
{
    // Holds views into the strings of `entries`, so all lookups must be done before the loop below
    // moves those strings away.
    std::unordered_set<std::string_view> keys;
    keys.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        if (!keys.insert(key).second)
            throw DataError(fmt::format("'{}' is given twice", key));
    }
    Data data;
    data.m_kind = Kind::Map;
    data.m_children.reserve(entries.size());
    for (auto& [key, value] : entries) {
        Data& entry = data.m_children.emplace_back(std::move(value));
        entry.m_key = std::move(key);
    }
    return data;
}

Data Data::list(std::vector<Data> items)
{
    Data data;
    data.m_kind = Kind::List;
    data.m_children = std::move(items);
    return data;
}

// Goes through `set`, so a repeated key replaces the earlier value in its old position, where
// `mapOf` fails. Each entry searches those before it, which suits short maps.
Data Data::map(std::initializer_list<std::pair<std::string, Data>> entries)
{
    Data data;
    data.m_kind = Kind::Map;
    for (const auto& [key, value] : entries)
        data.set(key, value);
    return data;
}

// The number must fill the whole text: "12px", " 3" and "+3" give nothing, nor does "1.5" as an
// int. Values out of range fail in `from_chars`, and "inf" and "nan", which it accepts for floats,
// fail the finite test.
template<class Number> static std::optional<Number> parseNumber(const std::string& text)
{
    Number value {};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value)))
        return {};
    return value;
}

// Any scalar will do, quoted or not: an unquoted 12 gives "12".
const std::string& Data::asText() const
{
    if (!isScalar())
        failExpecting("a text");
    return m_text;
}

bool Data::asFlag() const
{
    // No test of the kind is needed here or in the number accessors: only scalars have text, and
    // an empty text never matches.
    if (m_quoted || (m_text != "true" && m_text != "false"))
        failExpecting("true or false");
    return m_text == "true";
}

int Data::asInt() const
{
    const std::optional<int> value = parseNumber<int>(m_text);
    if (m_quoted || !value)
        failExpecting("a whole number");
    return *value;
}

float Data::asFloat() const
{
    const std::optional<float> value = parseNumber<float>(m_text);
    if (m_quoted || !value)
        failExpecting("a number");
    return *value;
}

const std::vector<Data>& Data::items() const
{
    if (!isList() && !isNull())
        failExpecting("a list");
    return m_children;
}

const std::vector<Data>& Data::entries() const
{
    if (!isMap() && !isNull())
        failExpecting("a map");
    return m_children;
}

// A linear search in file order. The pointer goes into the children, so adding or erasing entries
// can invalidate it. Fails on a scalar or a list.
const Data* Data::find(std::string_view key) const
{
    const auto found = std::ranges::find(entries(), key, &Data::m_key);
    return found == m_children.end() ? nullptr : &*found;
}

const Data& Data::operator[](std::string_view key) const
{
    const Data* value = find(key);
    if (!value)
        fail(fmt::format("'{}' is missing", key));
    return *value;
}

// The fallback serves a missing key only. A key with an empty value, as in `speed:`, is found as
// null and fails.
float Data::floatOr(std::string_view key, float fallback) const
{
    const Data* value = find(key);
    return value ? value->asFloat() : fallback;
}

int Data::intOr(std::string_view key, int fallback) const
{
    const Data* value = find(key);
    return value ? value->asInt() : fallback;
}

bool Data::flagOr(std::string_view key, bool fallback) const
{
    const Data* value = find(key);
    return value ? value->asFlag() : fallback;
}

void Data::allowOnly(std::span<const std::string_view> keys) const
{
    for (const Data& entry : entries()) {
        if (std::ranges::find(keys, entry.m_key) == keys.end())
            entry.fail(fmt::format("unknown key '{}'; expected one of: {}", entry.m_key, fmt::join(keys, ", ")));
    }
}

Data& Data::append(Data item)
{
    // Called for its check: it throws unless this is a list or null, and a null then becomes a
    // list.
    items();
    m_kind = Kind::List;
    return m_children.emplace_back(std::move(item));
}

Data& Data::edit(std::string_view key)
{
    // `find` throws on a scalar or a list before the kind changes, so only a null turns into a
    // map. The cast is sound because this node is not const.
    if (const Data* existing = find(key))
        return const_cast<Data&>(*existing);
    m_kind = Kind::Map;
    Data& added = m_children.emplace_back();
    added.m_key = key;
    return added;
}

Data& Data::set(std::string key, Data value)
{
    Data& place = edit(key);
    place = std::move(value);
    // The assignment above overwrote the key with whatever `value` carried, so it is set again.
    // `key` can be moved only now, after `edit` has used it.
    place.m_key = std::move(key);
    return place;
}

void Data::erase(std::string_view key)
{
    std::erase_if(m_children, [&](const Data& entry) { return entry.m_key == key; });
}

// Nodes that already have a file keep their place, but their children are still visited, since
// generated nodes may have been added under them.
Data& Data::locateAt(const Data& origin)
{
    if (!m_file) {
        m_file = origin.m_file;
        m_line = origin.m_line;
    }
    for (Data& child : m_children)
        child.locateAt(origin);
    return *this;
}

Data Data::lineOfText(size_t index) const
{
    Data place;
    place.m_file = m_file;
    place.m_line = m_blockLine > 0 ? m_blockLine + static_cast<int>(index) : m_line;
    return place;
}

void Data::fail(const std::string& message) const
{
    throw DataError(m_file ? fmt::format("{}:{}: {}", *m_file, m_line, message) : message);
}

void Data::failExpecting(std::string_view expected) const
{
    // Makes messages such as "speed: expected a number, found 'fast'", with the key left out for a
    // node that has none.
    const std::string found = isScalar() ? fmt::format("'{}'", m_text)
        : isList()                       ? "a list"
        : isMap()                        ? "a map"
                                         : "nothing";
    fail(fmt::format("{}expected {}, found {}", m_key.empty() ? "" : m_key + ": ", expected, found));
}

static std::string quoteJson(const std::string& text)
{
    // Bytes that are not UTF-8 become replacement characters; by default the library would throw
    // on them.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Data::toJson() const
{
    if (isNull())
        return "null";
    // Unquoted text goes out bare only if it is valid JSON by itself, such as 12 or true. A name
    // like fast, or .5, is written as a string.
    if (isScalar())
        return !m_quoted && nlohmann::json::accept(m_text) ? m_text : quoteJson(m_text);
    std::vector<std::string> parts;
    parts.reserve(m_children.size());
    for (const Data& child : m_children)
        parts.push_back(isMap() ? quoteJson(child.m_key) + ':' + child.toJson() : child.toJson());
    // Doubled braces are literal in a format string, so the first form puts one pair around the
    // joined entries.
    return isMap() ? fmt::format("{{{}}}", fmt::join(parts, ",")) : fmt::format("[{}]", fmt::join(parts, ","));
}

}
