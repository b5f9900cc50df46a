// The scene keys `board:` and `script:`, which expand to plain objects and settings. docs/levels.md describes them.
#include "board/shorthand/BoardPicture.h"
#include "board/tiles/TileScript.h"
#include "platform/data/Template.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace tv {

namespace {
    /// What a legend can put on a cell, and the list of `GridBuilder` that takes it.
    const std::map<std::string, std::string> c_listOfRole = {
        {"hole", "m_lHoles"},
        {"open", "m_lNoTiles"},
        {"tile", "m_lPrePlacedTilesNoResourceFieldsBeneath"},
        {"cover", "m_lPrePlacedTiles"},
        {"field", "m_lPrePlacedResourceFields"},
        {"treasure", "m_lPrePlacedTreasures"},
        {"treasureSpot", "m_lTreasureSpawnPositions"},
        {"spawn", "m_lSpawnTiles"},
        {"keep", "m_lNoTilesButNodesAndKeep"},
        {"key", "m_lNoTilesButNodesAndKeep"},
        {"door", "m_lDoors"},
        {"decoration", "m_lDecorations"},
        {"start", ""},
        {"exit", ""},
        {"object", ""},
    };

    /// Symbols may stand for other symbols, but not for ever.
    constexpr int c_maxLegendSteps = 32;

    // Collects GridBuilder settings in m_builder and scene objects in m_pieces, and merges both
    // into the document at the end of writeInto. The collections are never reset, so an instance
    // serves for one call.
    class BoardExpansion {
    public:
        // The board is either the picture itself or a map that holds it under "picture" beside its
        // options. Only a reference to it is kept, so it must outlive this object.
        BoardExpansion(const Data& board, Assets& assets)
            : m_board(board)
            , m_picture(board.isMap() ? board["picture"] : board)
            , m_assets(assets)
        {
            if (board.isMap())
                board.allowOnly({"picture", "legend", "maze", "walls"});
        }

        void writeInto(Data& document)
        {
            // All cells come before any edge, because placeEdge asks m_holes about both
            // neighbours, and the one to the right or below would not be known yet in a single
            // pass.
            forEachCell([&](int column, int row) { placeCell(column, row); });
            forEachCell([&](int column, int row) { placeEdgesOf(column, row); });
            if (m_starts != 1)
                m_board.fail("a board needs exactly one start, S");
            addDoorGroups();

            m_builder.set("gridSizeX", Data::number(m_picture.columns()));
            m_builder.set("gridSizeY", Data::number(m_picture.rows()));
            // Without separate spawn positions, the count follows the treasures drawn: three of
            // them give 3. Once the picture has a treasureSpot, no count is written here.
            if (const Data* treasures = m_builder.find("m_lPrePlacedTreasures"); treasures && !hasTreasureSpots())
                m_builder.set("treasureCount", Data::number(static_cast<int>(treasures->items().size())));

            // What the level sets itself comes first.
            Data& settings = document.edit("set").edit("GridBuilder");
            // Whole fields are kept or skipped, not merged: a list that the level sets itself
            // replaces the one gathered from the picture.
            for (const Data& field : m_builder.entries()) {
                if (!settings.find(field.key()))
                    settings.set(field.key(), field);
            }
            document.edit("objects").append(Data::map({{"name", Data::text("BoardPieces")}, {"children", m_pieces}}));
        }

    private:
        struct DoorsAndKeys {
            Data doors = Data::list();
            Data keys = Data::list();
        };

        bool hasTreasureSpots() const { return m_builder.find("m_lTreasureSpawnPositions") != nullptr; }

        void forEachCell(const std::function<void(int, int)>& visit) const
        {
            for (int row = 0; row < m_picture.rows(); ++row) {
                for (int column = 0; column < m_picture.columns(); ++column)
                    visit(column, row);
            }
        }

        // The board's own legend is asked first, symbol by symbol, so it can override one entry of
        // the shared legend and still use the rest.
        const Data& meaningOf(const std::string& symbol) const
        {
            const Data* own = m_board.isMap() ? m_board.find("legend") : nullptr;
            const Data* meaning = own ? own->find(symbol) : nullptr;
            if (!meaning && !(meaning = m_assets.settings()["boardLegend"].find(symbol)))
                m_board.fail(fmt::format("the board's legend has no '{}'", symbol));
            return *meaning;
        }

        // Flattens a meaning into role entries, in order: a map is an entry, a scalar is another
        // symbol to look up, and a list is walked item by item. The pointers refer to the legend's
        // own data. The step count is shared by the whole cell rather than measuring depth, so a
        // list of two maps takes three steps, and a symbol that stands for itself fails on the
        // 33rd.
        void collectEntries(const Data& meaning, std::vector<const Data*>& entries, int& steps) const
        {
            if (++steps > c_maxLegendSteps)
                meaning.fail("this symbol stands for itself, or for too many things");
            if (meaning.isMap()) {
                entries.push_back(&meaning);
            } else if (meaning.isScalar()) {
                collectEntries(meaningOf(meaning.asText()), entries, steps);
            } else {
                for (const Data& item : meaning.items())
                    collectEntries(item, entries, steps);
            }
        }

        void placeCell(int column, int row)
        {
            std::vector<const Data*> entries;
            int steps = 0;
            collectEntries(meaningOf({m_picture.symbol(column, row)}), entries, steps);
            for (size_t i = 0; i < entries.size(); ++i) {
                // The first entry on column 3 of row 0 is Cell_3_0, the second Cell_3_0_2.
                const std::string suffix = i == 0 ? "" : fmt::format("_{}", i + 1);
                placeEntry(*entries[i], fmt::format("Cell_{}_{}{}", column, row, suffix), {column, row});
            }
        }

        void placeEntry(const Data& entry, const std::string& defaultName, glm::ivec2 cell)
        {
            // The role is recognised by its place as the first key, so the order of keys in a
            // legend entry matters.
            if (entry.entries().empty() || !c_listOfRole.contains(entry.entries().front().key()))
                entry.fail("a legend entry starts with its role, such as tile:, spawn: or keep:");
            const Data& source = entry.entries().front();
            const std::string& role = source.key();

            // The entry is copied and loses the keys that are handled here; whatever else it holds
            // stays as settings of the object.
            Data object = entry;
            for (const std::string_view key : {role.c_str(), "hides", "fog", "group"})
                object.erase(key);
            const Data name = entry.find("name") ? entry["name"] : Data::text(defaultName);
            const Data position = writeValue(m_picture.positionOf(cell));
            // For a spawn tile the role's value is what the tile hides, not its template, so the
            // template is fixed. This must be set before tileFieldsOf, which looks up the template
            // through "use".
            object.set("use", role == "spawn" ? Data::text("SpawnTile") : source);
            object.set("name", name);
            object.set("position", position);

            if (const Data* extra = role == "spawn" ? &source : entry.find("hides"))
                tileFieldsOf(object).set("m_goRiggedExtraToSpawn", *extra);
            if (const Data* fog = entry.find("fog"))
                tileFieldsOf(object).set("m_bCoveredInFog", *fog);

            // Doors and keys that name no group all land in the same one.
            const std::string group = entry.find("group") ? entry["group"].asText() : "";
            if (role == "door") {
                m_doorGroups[group].doors.append(name);
            } else if (role == "key") {
                m_doorGroups[group].keys.append(name);
            } else if (role == "hole") {
                m_holes.emplace(cell.x, cell.y);
            } else if (role == "start") {
                ++m_starts;
                m_builder.set("m_transPlayerStartPos", name);
            } else if (role == "exit") {
                // The exit's own position is repeated in the command, so the two agree.
                object.set(
                    "CommandSetExitPos", Data::map({{"m_bAtStart", Data::flag(true)}, {"m_v3ExitPos", position}}));
            }
            add(std::move(object), c_listOfRole.at(role));
        }

        /// Those of whichever kind of `TileScript` the object's template has.
        Data& tileFieldsOf(Data& object) const
        {
            // The settings must sit under the name of the template's actual component type, which
            // may be a subclass of TileScript.
            for (const Template::ComponentPlan& plan : m_assets.get<Template>(object["use"]).components()) {
                if (plan.type->isA(classOf(typeid(TileScript))))
                    return object.edit(plan.type->name);
            }
            object.fail("only a tile can hide something");
        }

        // Visits each inner edge once, from its left or upper cell, and skips the outer border. A
        // board of 3 columns and 2 rows has 4 edges to the right and 3 below.
        void placeEdgesOf(int column, int row)
        {
            if (column + 1 < m_picture.columns())
                placeEdge(m_picture.edgeRightOf(column, row), {column, row}, {column + 1, row});
            if (row + 1 < m_picture.rows())
                placeEdge(m_picture.edgeBelow(column, row), {column, row}, {column, row + 1});
        }

        // A kept edge gets a wall, and an open one a marker on the list of walls to destroy. An
        // unmarked edge is left alone by default; with "maze" off it counts as open, except beside
        // a hole.
        void placeEdge(BoardPicture::Edge edge, glm::ivec2 from, glm::ivec2 to)
        {
            const bool kept = edge == BoardPicture::Edge::Kept;
            const bool leftToMaze = !m_board.isMap() || m_board.flagOr("maze", true);
            const bool besideHole = m_holes.contains({from.x, from.y}) || m_holes.contains({to.x, to.y});
            if (edge == BoardPicture::Edge::Unmarked && (leftToMaze || besideHole))
                return;

            const bool below = to.y != from.y;
            // The sum becomes a Vec2 before the division, since integers would lose the half: (1,
            // 2) and (2, 2) give (1.5, 2). An edge between two rows is turned by 90 degrees.
            add(Data::map({
                    {"use", kept ? wallTemplate() : Data::text("BoardMarker")},
                    {"name", Data::text(fmt::format("{}_{}_{}", below ? "Below" : "RightOf", from.x, from.y))},
                    {"position", writeValue(m_picture.positionOf(Vec2(from + to) / 2.0f))},
                    {"rotation", writeValue(Vec3(0, below ? 90 : 0, 0))},
                }),
                kept ? "m_lWallsToKeep" : "m_lWallsToDestroy");
        }

        Data wallTemplate() const
        {
            const Data* own = m_board.isMap() ? m_board.find("walls") : nullptr;
            return own ? *own : Data::text("Wall");
        }

        void addDoorGroups()
        {
            for (const auto& [name, group] : m_doorGroups) {
                // Doors beyond the number of keys start open: three doors and one key give 2. The
                // sizes are signed, so one door and two keys give -1, which is then raised to 0.
                const auto withoutKey
                    = static_cast<int>(std::ssize(group.doors.items()) - std::ssize(group.keys.items()));
                const Data fields = Data::map({
                    {"m_arDoors", group.doors},
                    {"m_arSwitches", group.keys},
                    {"iOpenDoorsAtBeginning", Data::number(std::max(withoutKey, 0))},
                });
                m_pieces.append(Data::map({{"name", Data::text("Doors" + name)}, {"DoorGroup", fields}}));
            }
        }

        void add(Data object, const std::string& builderList)
        {
            // The name must be read before the object is moved into the pieces. Roles without a
            // list only add their object.
            if (!builderList.empty())
                m_builder.edit(builderList).append(object["name"]);
            m_pieces.append(std::move(object));
        }

        const Data& m_board;
        BoardPicture m_picture;
        Assets& m_assets;

        Data m_builder = Data::map();
        Data m_pieces = Data::list();
        std::map<std::string, DoorsAndKeys> m_doorGroups;
        std::set<std::pair<int, int>> m_holes;
        int m_starts = 0;
    };

    void expandBoard(const Data& board, Data& document, Assets& assets)
    {
        BoardExpansion(board, assets).writeInto(document);
    }

    /// Each entry gets an object of its own, so that one class can appear many times.
    void expandScript(const Data& entries, Data& document, Assets&)
    {
        Data steps = Data::list();
        // Works on a copy of each entry, so the source keeps its data. The number counts named
        // steps too: an unnamed second entry is Step2 even if the first has its own name.
        for (Data step : entries.items()) {
            if (!step.find("name"))
                step.set("name", Data::text(fmt::format("Step{}", steps.items().size() + 1)));
            steps.append(std::move(step));
        }
        document.edit("objects").append(Data::map({{"name", Data::text("Script")}, {"children", steps}}));
    }

    // Initialising this constant is what registers both keys. Because of the &&, "script" is
    // registered only if registering "board" returned true.
    [[maybe_unused]] const bool s_registered
        = registerSceneShorthand("board", expandBoard) && registerSceneShorthand("script", expandScript);
}

}
