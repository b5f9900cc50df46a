#pragma once

#include "platform/math/Math.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tv {

/// Chooses the bot's next move from one look at the board. It sees what a player sees: walls, doors, chests and the
/// exit, but not what lies under fog.
class BotPlanner {
public:
    enum class Content { Nothing, Goal, Key, Helper, Hazard, Oddity };

    struct Cell {
        Vec3 center {0};
        bool walkable = false;
        bool hasTile = false;
        Content content = Content::Nothing;
        /// The energy that digging or entering it takes; a guess under fog.
        float cost = 0;
        bool inLineOfFire = false;
    };

    /// The cells to cross, without the avatar's own, up to the first on which something happens.
    using Move = std::vector<Cell>;

    /// A reckless one takes the shortest way, whatever it costs.
    explicit BotPlanner(bool reckless);

    /// Empty when there is nothing to do right now.
    Move nextMove() const;

private:
    struct Route {
        std::optional<size_t> previous;
        /// What routes are compared by; negative while the cell is not reached.
        float effort = -1;
        /// The energy that it takes in all, and at its worst moment.
        float spent = 0;
        float peak = 0;
        size_t digs = 0;
        /// It would set off a puck, a frog or a bird on its way.
        bool disturbs = false;
    };

    /// Something that works along one of the board's four directions.
    struct Tool {
        enum class Kind { Puck, Frog, LineRemover };

        Kind kind;
        size_t cell;
        size_t direction;
        /// Of the tile that a frog wears.
        float wornCost = 0;
    };

    /// When and how well a tool can be used.
    struct Use {
        size_t cell = 0;
        /// The digs that it takes to turn the tool, beyond those on the way to it.
        size_t spareDigs = 0;
        float gain = 0;
    };

    using Cells = std::vector<Cell>;
    using Wish = std::function<bool(const Cell&, const Route&)>;

    size_t indexOf(Vec3 position) const;
    Cell* cellAt(Vec3 position);
    void lookAtGround();
    void lookAtExtras();
    void lookAtGoals();
    void lookAtWays();
    void lookAtBows();
    std::vector<Route> routesOver(const Cells& cells) const;

    std::vector<size_t> lineFrom(size_t index, size_t direction) const;
    void imagine(const Tool& tool, size_t direction, Cells& cells) const;
    float savingOver(const Cells& cells) const;
    Use bestUseOf(const Tool& tool, bool canTurn) const;

    std::optional<size_t> nearest(const Wish& wish) const;
    std::optional<size_t> chooseTarget() const;
    std::optional<size_t> chooseDetour(const Route& toGoal) const;
    std::optional<size_t> chooseTool() const;
    std::optional<size_t> chooseCover() const;
    std::optional<size_t> nearestFreeTile() const;

    bool m_reckless;
    float m_energy;
    Cells m_cells;
    /// By cell and direction: the neighbour that no wall cuts off.
    std::vector<std::array<std::optional<size_t>, 4>> m_ways;
    std::vector<Tool> m_tools;
    bool m_bowIsDrawn = false;
    std::vector<Route> m_routes;
    size_t m_start = 0;
};

}
