/*
 * Plays a level as a loop of turns: each turn waits, taps a scene onward, or asks a fresh
 * BotPlanner for a move and taps its farthest cell that can be reached on screen. After a tap it
 * waits until walking, digging and energy changes are over, so that the next plan reads a settled
 * board. Turns that only wait record their reason in m_waitingFor, which becomes the complaint if
 * patience runs out. solve repeats this over a run of seeds and gathers outcomes and log lines
 * into one report.
 */
#include "drive/Bot.h"

#include "board/grid/GridBuilder.h"
#include "board/state/ActionPointsManager.h"
#include "board/state/GameManager.h"
#include "board/tiles/LineRemover.h"
#include "board/tiles/TileScript.h"
#include "board/walking/AStarAI.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"
#include "view/energy/DisplayPointChange.h"

#include <map>

namespace tv {

namespace {
    using State = GameManager::GameState;

    constexpr int c_maxMoves = 600;
    /// Longer than any scripted scene.
    constexpr double c_patienceSeconds = 90;
    constexpr float c_shortWait = 0.2f;
    constexpr float c_zoomWait = 0.6f;
    /// For a mole, a shovel, a frog or a bird to finish its work.
    constexpr float c_actorWait = 2;
    /// For a chest or a late particle to take a loss back.
    constexpr float c_revivalWait = 1.5f;
    /// A camera that moves less than this in a frame cannot carry a tap onto the next cell.
    constexpr float c_calmCameraStep = 0.06f;

    State state() { return GameManager::Instance()->eGameState(); }

    // The avatar may not exist yet, so its absence counts as input being closed. GameManager must
    // exist, which playLevel checks first.
    bool takesTaps() { return AStarAI::Instance() && !GameManager::Instance()->bIsPaused(); }

    bool isFreeOfUi(Vec2 pixel) { return Camera::main()->pixelRect().contains(pixel) && !ui().hitTest(pixel); }

    /// A pixel at which a tap would reach that cell, past the HUD, walls and whatever stands near.
    std::optional<Vec2> findPixelOf(const BotPlanner::Cell& cell)
    {
        constexpr float c_tileTop = 0.55f;
        constexpr float c_offCenter = 0.25f;

        const Camera& camera = *Camera::main();
        // The centre is tried first, then a quarter of a cell to each side, so a cell that is
        // partly covered can still be tapped.
        for (const Vec3 side : {c_zero, c_forward, c_back, c_left, c_right}) {
            const Vec2 pixel
                = camera.worldToScreen(cell.center + side * c_offCenter + c_up * (cell.hasTile ? c_tileTop : 0));
            const Ray ray = camera.screenRay(pixel);
            const std::optional<RayHit> hit = physics().castRay(ray.origin, ray.direction, c_unlimitedReach);
            // The ray must land in this very cell and meet a tile exactly when the cell has one. A
            // tile leaning into view before open ground is therefore rejected, as is a pixel under
            // the UI.
            if (hit && GridBuilder::Instance()->v3ClosestGridPos(hit->point) == cell.center
                && cell.hasTile == static_cast<bool>(hit->object().get<TileScript>()) && isFreeOfUi(pixel))
                return pixel;
        }
        return {};
    }
}

Bot::Outcome Bot::playLevel()
{
    if (!GameManager::Instance())
        throw std::runtime_error("the scene " + world().sceneName() + " is not a level");

    double lastMove = timing().realTime;
    for (int moves = 0; state() != State::Won;) {
        // A loss is final only if the state stays Lost for the whole revival wait; otherwise play
        // goes on.
        if (state() == State::Lost && !m_session.waitUntil([] { return state() != State::Lost; }, c_revivalWait))
            return Outcome::Lost;

        const Turn turn = takeTurn();
        if (turn == Turn::OutOfEnergy)
            return Outcome::Lost;
        if (turn == Turn::Moved)
            lastMove = timing().realTime;
        // Only turns that moved are counted, so the 601st move ends the level as stuck.
        if (turn == Turn::Moved && ++moves > c_maxMoves)
            return stuck("its moves lead nowhere");
        // lastMove changes only on a move, so this measures an unbroken stretch of waiting, and
        // the latest reason for it becomes the complaint.
        if (timing().realTime - lastMove > c_patienceSeconds)
            return stuck(m_waitingFor);
    }
    return Outcome::Won;
}

Bot::Outcome Bot::stuck(std::string why)
{
    m_complaint = std::move(why);
    return Outcome::Stuck;
}

Bot::Turn Bot::takeTurn()
{
    // Waiting for the camera runs frames in which a pause may begin, so takesTaps is asked again
    // right after.
    if (takesTaps())
        waitForCamera();
    if (!takesTaps() || state() != State::Playing) {
        m_waitingFor = "input does not come back";
        tapThrough();
        return Turn::Waited;
    }

    // A chest pays a moment after it has opened.
    if (DisplayPointChange::Instance()->iExpectedIncrease() > 0) {
        m_waitingFor = "energy does not arrive";
        m_session.wait(c_shortWait);
        return Turn::Waited;
    }

    // The planner reads the board in its constructor, so each turn needs a new one.
    const BotPlanner::Move move = BotPlanner(m_reckless).nextMove();
    if (move.empty()) {
        m_waitingFor = "there is no way to a treasure or the exit";
        tapThrough();
        return Turn::Waited;
    }
    // Only the last cell of a move can hold a tile or anything else that costs energy. A cost
    // equal to the energy left is still allowed: 3 with 3 left goes ahead, 3 with 2 left ends the
    // level.
    if (move.back().cost > static_cast<float>(ActionPointsManager::Instance()->actionPoints))
        return Turn::OutOfEnergy;
    // The cost of a tile under fog only shows when the dig is refused.
    if (tapFarthestOf(move))
        return move.back().hasTile && m_session.showsText("Not enough energy") ? Turn::OutOfEnergy : Turn::Moved;

    m_waitingFor = "the next cell cannot be tapped";
    if (const Handle<Object> zoomButton = m_session.findButton("ZoomButtonScript.toggleZoom")) {
        m_session.click(*zoomButton);
        m_session.wait(c_zoomWait);
    } else {
        tapThrough();
    }
    return Turn::Waited;
}

bool Bot::tapFarthestOf(const BotPlanner::Move& move)
{
    // If the last cell is hidden, a nearer one still brings the avatar closer, and the next turn
    // plans the rest from there.
    for (auto cell = move.rbegin(); cell != move.rend(); ++cell) {
        if (const std::optional<Vec2> pixel = findPixelOf(*cell)) {
            m_session.tap(m_session.toWindow(*pixel));
            waitForOutcomeOf(*cell);
            return true;
        }
    }
    return false;
}

void Bot::tapThrough()
{
    const Handle<AStarAI> avatar = AStarAI::Instance();
    const std::optional<Vec2> onAvatar
        = avatar ? findPixelOf({GridBuilder::Instance()->v3ClosestGridPos(avatar->position())}) : std::nullopt;
    // The press closes what is shown. Where the release could then send the avatar somewhere, it slides away first.
    const Vec2 middle = Camera::main()->pixelRect().center();
    // Pressing on the avatar's own cell gives it nowhere to go.
    m_session.press(m_session.toWindow(onAvatar.value_or(middle)));
    if (avatar && !onAvatar)
        m_session.move(m_session.toWindow(middle * 1.25f));
    m_session.release();
    m_session.wait(c_shortWait);
}

void Bot::waitForCamera()
{
    // Gives up after c_ticksPerSecond rounds, so a camera that keeps moving cannot block the turn.
    for (int frame = 0; frame < c_ticksPerSecond; ++frame) {
        const Vec3 before = Camera::main()->position();
        m_session.frames();
        if (distance(before, Camera::main()->position()) < c_calmCameraStep)
            return;
    }
}

void Bot::waitForOutcomeOf(const BotPlanner::Cell& cell)
{
    using Content = BotPlanner::Content;

    // The waits follow the order of events: the walk, then the dig, then whatever the dig or the
    // arrival set off, and last the energy that it pays.
    m_session.waitUntil([] { return !AStarAI::Instance()->bIsWalking(); });
    if (cell.hasTile)
        m_session.wait(TileScript::c_digDuration + frameTime());
    if (cell.content == Content::Helper || cell.content == Content::Oddity)
        m_session.wait(cell.hasTile ? 2 * c_shortWait : c_actorWait);
    // One line remover can set off the next.
    m_session.waitUntil([] { return world().findAll<LineRemover>().empty(); });
    m_session.waitUntil([] { return DisplayPointChange::Instance()->iExpectedIncrease() == 0; });
    if (cell.cost < 0 || cell.content == Content::Goal)
        m_session.frames(2);
}

Data solve(SessionOptions options, int seeds, bool reckless)
{
    constexpr size_t c_maxListed = 10;

    std::map<Bot::Outcome, int> outcomes;
    int energyLeft = 0;
    Data faults = Data::list();
    Data warnings = Data::list();
    // Each list stops at c_maxListed entries. The seed is read through the reference to options,
    // so it is that of the level being played.
    const auto note = [&](Data& list, const std::string& text) {
        if (list.items().size() < c_maxListed)
            list.append(Data::text(fmt::format("seed {}: {}", options.seed, text)));
    };

    for (int played = 0; played < seeds; ++played, ++options.seed) {
        Session session(options);
        Bot bot(session, reckless);
        const Bot::Outcome outcome = bot.playLevel();
        ++outcomes[outcome];
        // The energy must be read here, while this round's session is still alive.
        if (outcome == Bot::Outcome::Won)
            energyLeft += ActionPointsManager::Instance()->actionPoints;
        if (outcome == Bot::Outcome::Stuck)
            note(faults, bot.complaint());
        for (const Session::LogLine& line : session.log) {
            if (line.level != LogLevel::Info)
                note(line.level == LogLevel::Error ? faults : warnings, line.text);
        }
    }

    // Indexing the map yields 0 for an outcome that never occurred. The mean divides by at least
    // 1, so no wins gives 0, while wins with 4, 5 and 6 left give 5.
    const int won = outcomes[Bot::Outcome::Won];
    return Data::map({
        {"scene", Data::text(options.scene)},
        {"played", Data::number(seeds)},
        {"won", Data::number(won)},
        {"lost", Data::number(outcomes[Bot::Outcome::Lost])},
        {"stuck", Data::number(outcomes[Bot::Outcome::Stuck])},
        {"meanEnergyLeft", Data::number(static_cast<float>(energyLeft) / static_cast<float>(std::max(won, 1)))},
        {"faults", faults},
        {"warnings", warnings},
    });
}

}
