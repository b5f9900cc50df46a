#pragma once

#include "platform/data/Data.h"

#include <map>
#include <optional>
#include <typeinfo>

namespace tv {

class Assets;
class Template;

/// Something shared and unchanging that data refers to by name. It lives as long as its `Assets`, so fields hold a
/// plain `const T*`. A subclass has a `static constexpr const char* c_folder`.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& name() const { return m_name; }

protected:
    /// `source` is the definition from a YAML file, or the file's path for pictures and sounds.
    virtual void load(const Data& source, Assets& assets) = 0;

private:
    friend class Assets;

    std::string m_name;
    std::optional<DataError> m_failure;
    /// How long a chain of assets that name one another may start from it, itself included; 0 while it is open.
    size_t m_depth = 0;
    /// When it began to load, counted over all loads.
    size_t m_order = 0;
};

struct AssetFolders {
    /// Settings, scenes, templates, models, materials, animations, sprites.
    std::string data;
    /// What the build makes or collects: sounds and fonts.
    std::string generated;

    /// Looks beside the running program, in the build tree or in an installed prefix. `dataOverride` wins if given.
    static AssetFolders locate(const std::string& dataOverride = {});
};

/// The game's data: finds everything by name, loads it on first use and keeps it. It can serve many runs in turn.
/// Each YAML file in a kind's folder, at any depth, maps names to definitions; other files go by their stem.
/// Every fault is thrown as a `DataError`.
class Assets {
public:
    explicit Assets(AssetFolders folders);

    const AssetFolders& folders() const { return m_folders; }
    const Data& settings() const { return m_settings; }
    const std::vector<std::string>& sceneList() const { return m_sceneList; }
    int layerNamed(const Data& name) const;

    template<class T> const T& get(const Data& name)
    {
        const auto make = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
        return static_cast<const T&>(get(T::c_folder, name, make));
    }
    template<class T> const T& get(std::string_view name) { return get<T>(Data::text(std::string(name))); }
    const Data& definition(const std::string& folder, const Data& name);
    std::vector<std::string> names(const std::string& folder);
    /// Adds definitions from a text, as if it were one more file in that folder.
    void define(const std::string& folder, const Data& definitions);

    bool hasScene(std::string_view name) const { return m_scenes.contains(name); }
    std::vector<std::string> sceneNames() const;
    Data sceneDocument(const std::string& name) const;
    std::shared_ptr<const Template> scene(const std::string& name);
    /// Adds or replaces a scene, as if its file held that text.
    void defineScene(const std::string& name, std::string yaml);

private:
    struct Kind {
        std::map<std::string, Data, std::less<>> definitions;
        std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    };

    struct SceneSource {
        std::string file;
        std::optional<std::string> text;
    };

    const Asset& get(const std::string& folder, const Data& name, std::unique_ptr<Asset> (*make)());
    void load(Asset& asset, const Data& source);
    /// Gives the asset and the open ones after it, its cycle, their depth.
    void close(const Asset& asset, size_t deepestOutside);
    Kind& kind(const std::string& folder);

    AssetFolders m_folders;
    Data m_settings;
    std::vector<std::string> m_sceneList;
    std::map<std::string, Kind> m_kinds;
    std::map<std::string, SceneSource, std::less<>> m_scenes;
    struct Loading {
        /// The earliest open asset that it has reached: its own order, unless it lies on a cycle with one that loads.
        size_t earliest = 0;
        /// The deepest of the closed assets that it, or its cycle, has named.
        size_t deepest = 0;
    };
    /// The assets that are loading, each inside the one before.
    std::vector<Loading> m_loading;
    /// The assets without a depth yet, in the order they began: those loading, and those on a cycle with one of them.
    std::vector<Asset*> m_open;
    size_t m_loadsBegun = 0;
    /// The scenes used last, so that going back and forth between the map and a level compiles nothing.
    std::vector<std::pair<std::string, std::shared_ptr<const Template>>> m_recentScenes;
};

/// The assets of the present run.
Assets& assets();

/// The whole file; throws a `DataError` when it cannot be read, or is a folder, a FIFO or a device, not a plain file.
std::string readFile(const std::string& path);

}
