#include "platform/data/Assets.h"

#include "platform/data/Template.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>

namespace tv {

namespace fs = std::filesystem;

constexpr size_t c_recentScenesKept = 3;
/// What settings.yaml may hold; a key spelt wrong would quietly be a setting lost.
constexpr std::array<std::string_view, 7> c_settingsKeys
    = {"applicationId", "boardLegend", "contacts", "layers", "mapParts", "scenes", "supportAddress"};

std::string readFile(const std::string& path)
{
    struct Descriptor {
        int number;
        ~Descriptor()
        {
            if (number >= 0)
                ::close(number);
        }
    };
    // Opened without waiting, and looked at before it is read: a FIFO in its place would block the game for ever.
    const Descriptor file {::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat status { };
    if (file.number < 0 || ::fstat(file.number, &status) != 0)
        throw DataError(fmt::format("{}: cannot be read", path));
    if (S_ISDIR(status.st_mode))
        throw DataError(fmt::format("{}: is a folder, not a file", path));
    if (!S_ISREG(status.st_mode))
        throw DataError(fmt::format("{}: is not a plain file", path));

    std::string content;
    content.reserve(static_cast<size_t>(status.st_size));
    std::array<char, 1 << 16> buffer {};
    for (ssize_t count; (count = ::read(file.number, buffer.data(), buffer.size())) != 0;) {
        if (count < 0 && errno != EINTR)
            throw DataError(fmt::format("{}: cannot be read", path));
        content.append(buffer.data(), static_cast<size_t>(std::max<ssize_t>(count, 0)));
    }
    return content;
}

/// Values that the game reads only when a player gets to them, such as the address behind the Feedback button, are
/// checked when it starts, so that a slip shows at once. The legend may be empty, since each board can bring its own.
static void checkSettingValues(const Data& settings)
{
    for (const std::string_view key : {"applicationId", "supportAddress"}) {
        if (settings[key].asText().empty())
            settings[key].fail(fmt::format("{}: expected a text, found an empty one", key));
    }
    if (settings["layers"].entries().empty())
        settings["layers"].fail("layers: expected at least one layer");
    for (const Data& layer : settings["layers"].entries()) {
        if (layer.asInt() < 0 || layer.asInt() > 31)
            layer.fail(fmt::format("{}: expected a layer number from 0 to 31", layer.key()));
    }
    // Without a pair of layers that meet, the digger reaches no tile and no treasure. A layer may meet none.
    const Data& contacts = settings["contacts"];
    if (std::ranges::all_of(contacts.entries(), [](const Data& row) { return row.items().empty(); }))
        contacts.fail("contacts: expected at least one pair of layers that meet");
    settings["boardLegend"].entries();
}

static std::vector<fs::path> filesBelow(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

static void addDefinition(std::map<std::string, Data, std::less<>>& to, const std::string& name, const Data& source)
{
    if (!to.emplace(name, source).second)
        source.fail(fmt::format("'{}' is defined twice", name));
}

AssetFolders AssetFolders::locate(const std::string& dataOverride)
{
    char* base = SDL_GetBasePath();
    fs::path home = base ? base : ".";
    SDL_free(base);
    if (!fs::exists(home / "generated"))
        home = (home / "../share/terravow").lexically_normal();
    return {dataOverride.empty() ? (home / "data").string() : dataOverride, (home / "generated").string()};
}

Assets::Assets(AssetFolders folders)
    : m_folders(std::move(folders))
{
    const fs::path root = m_folders.data;
    if (!fs::is_directory(root))
        throw DataError(fmt::format("the data folder {} does not exist", m_folders.data));
    m_settings = Data::fromYaml(readFile(root / "settings.yaml"), "settings.yaml");
    m_settings.allowOnly(c_settingsKeys);

    for (const fs::path& file : filesBelow(root / "scenes")) {
        const std::string shortName = file.lexically_relative(root);
        if (file.extension() == ".yaml" && !m_scenes.emplace(file.stem(), SceneSource {shortName, {}}).second)
            throw DataError(fmt::format("{}:1: another scene has the same name", shortName));
    }
    for (const Data& name : m_settings["scenes"].items()) {
        if (!hasScene(name.asText()))
            name.fail(fmt::format("there is no file for the scene '{}'", name.asText()));
        if (std::ranges::find(m_sceneList, name.asText()) != m_sceneList.end())
            name.fail(fmt::format("the scene '{}' is listed twice", name.asText()));
        m_sceneList.push_back(name.asText());
    }
    if (m_sceneList.empty())
        m_settings["scenes"].fail("expected at least one scene");
    checkSettingValues(m_settings);
}

int Assets::layerNamed(const Data& name) const
{
    const Data* layer = m_settings["layers"].find(name.asText());
    if (!layer)
        name.fail(fmt::format("unknown layer '{}'; the settings list them", name.asText()));
    return layer->asInt();
}

Assets::Kind& Assets::kind(const std::string& folder)
{
    if (const auto known = m_kinds.find(folder); known != m_kinds.end())
        return known->second;

    Kind kind;
    for (const fs::path root : {m_folders.data, m_folders.generated}) {
        for (const fs::path& file : filesBelow(root / folder)) {
            if (file.extension() == ".svg" || file.extension() == ".wav") {
                addDefinition(kind.definitions, file.stem(), Data::text(file));
            } else if (file.extension() == ".yaml") {
                const Data content = Data::fromYaml(readFile(file), file.lexically_relative(root));
                for (const Data& definition : content.entries())
                    addDefinition(kind.definitions, definition.key(), definition);
            }
        }
    }
    return m_kinds.emplace(folder, std::move(kind)).first->second;
}

void Assets::define(const std::string& folder, const Data& definitions)
{
    for (const Data& definition : definitions.entries())
        addDefinition(kind(folder).definitions, definition.key(), definition);
}

const Data& Assets::definition(const std::string& folder, const Data& name)
{
    const auto& definitions = kind(folder).definitions;
    const auto found = definitions.find(name.asText());
    if (found == definitions.end())
        name.fail(fmt::format("there is no '{}' among the {}", name.asText(), folder));
    return found->second;
}

std::vector<std::string> Assets::names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& [name, source] : kind(folder).definitions)
        names.push_back(name);
    return names;
}

// An asset that names another loads it on the spot, a step deeper on the stack. One loaded before takes no stack but
// brings its depth along, so that a chain is refused whatever order its links were first asked for in. Assets may name
// one another in a cycle; such a one is open until the first of its cycle has loaded, and each of them then counts as
// deep as the whole cycle and what it names outside, the longest that a chain through them can be.
const Asset& Assets::get(const std::string& folder, const Data& name, std::unique_ptr<Asset> (*make)())
{
    const Data& source = definition(folder, name);
    std::unique_ptr<Asset>& asset = kind(folder).assets[name.asText()];
    const auto refuseIfDeeperThanLimitBy = [&](size_t depth) {
        if (m_loading.size() + depth > c_maxNesting)
            name.fail(fmt::format("assets name one another more than {} deep", c_maxNesting));
    };
    if (!asset) {
        refuseIfDeeperThanLimitBy(1);
        // Listed before it loads, so that two templates may name each other in their fields.
        asset = make();
        asset->m_name = name.asText();
        load(*asset, source);
    } else if (asset->m_depth == 0 && !m_loading.empty()) {
        m_loading.back().earliest = std::min(m_loading.back().earliest, asset->m_order);
    }
    if (asset->m_failure)
        throw DataError(*asset->m_failure);
    if (asset->m_depth > 0) {
        refuseIfDeeperThanLimitBy(asset->m_depth);
        if (!m_loading.empty())
            m_loading.back().deepest = std::max(m_loading.back().deepest, asset->m_depth);
    }
    return *asset;
}

void Assets::load(Asset& asset, const Data& source)
{
    asset.m_order = ++m_loadsBegun;
    m_open.push_back(&asset);
    m_loading.push_back({asset.m_order, 0});
    try {
        asset.load(source, *this);
    } catch (const DataError& error) {
        asset.m_failure = error;
    } catch (...) {
        m_loading.pop_back();
        close(asset, 0);
        throw;
    }
    const Loading done = m_loading.back();
    m_loading.pop_back();
    if (done.earliest == asset.m_order) {
        close(asset, done.deepest);
    } else {
        // The one that it reached is still loading, inside which this one loaded: their cycle closes there.
        m_loading.back().earliest = std::min(m_loading.back().earliest, done.earliest);
        m_loading.back().deepest = std::max(m_loading.back().deepest, done.deepest);
    }
}

void Assets::close(const Asset& asset, size_t deepestOutside)
{
    const auto first = std::ranges::find(m_open.rbegin(), m_open.rend(), &asset).base() - 1;
    const size_t depth = static_cast<size_t>(m_open.end() - first) + deepestOutside;
    for (auto member = first; member != m_open.end(); ++member) {
        (*member)->m_depth = depth;
        // Every member reaches the first, so loaded first itself, each would have failed with it.
        if (asset.m_failure && !(*member)->m_failure)
            (*member)->m_failure = asset.m_failure;
    }
    m_open.erase(first, m_open.end());
}

std::vector<std::string> Assets::sceneNames() const
{
    std::vector<std::string> names = m_sceneList;
    for (const auto& [name, source] : m_scenes) {
        if (std::ranges::find(m_sceneList, name) == m_sceneList.end())
            names.push_back(name);
    }
    return names;
}

Data Assets::sceneDocument(const std::string& name) const
{
    const auto found = m_scenes.find(name);
    if (found == m_scenes.end())
        throw DataError(fmt::format("there is no scene named '{}'", name));
    const auto& [file, text] = found->second;
    return Data::fromYaml(text ? *text : readFile(fs::path(m_folders.data) / file), file);
}

std::shared_ptr<const Template> Assets::scene(const std::string& name)
{
    const auto recent = std::ranges::find(m_recentScenes, name, [](const auto& entry) { return entry.first; });
    if (recent != m_recentScenes.end()) {
        std::rotate(m_recentScenes.begin(), recent, recent + 1);
        return m_recentScenes.front().second;
    }

    m_recentScenes.emplace(m_recentScenes.begin(), name, Template::fromScene(sceneDocument(name), *this));
    m_recentScenes.resize(std::min(m_recentScenes.size(), c_recentScenesKept));
    return m_recentScenes.front().second;
}

void Assets::defineScene(const std::string& name, std::string yaml)
{
    m_scenes[name] = {name + ".yaml", std::move(yaml)};
    std::erase_if(m_recentScenes, [&](const auto& entry) { return entry.first == name; });
}

}
