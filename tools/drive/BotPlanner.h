#pragma once

#include "platform/math/Math.h"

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
    };
    using Wish = std::function<bool(const Cell&, const Route&)>;

    size_t indexOf(Vec3 position) const;
    Cell* cellAt(Vec3 position);
    void lookAtGround();
    void lookAtExtras();
    void lookAtGoals();
    std::vector<size_t> neighboursOf(size_t index) const;
    void findRoutes();

    std::optional<size_t> nearest(const Wish& wish) const;
    std::optional<size_t> chooseTarget() const;
    std::optional<size_t> chooseDetour(const Route& toGoal) const;

    bool m_reckless;
    float m_energy;
    std::vector<Cell> m_cells;
    std::vector<Route> m_routes;
    size_t m_start = 0;
};

}
