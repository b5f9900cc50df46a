#pragma once

#include "core/commands/Command.h"

// What stands on the board: the chest with its pick-up chain and its ray, and the exit.
namespace tv {

class LineRenderer;
class TreasureCollectVisualization;
class TweenLocalPosition;
class TweenRotation;

/// On a child of a treasure: opens the chest when the avatar enters, and hands the treasure over when it is open.
class TreasureTrigger : public BaseScript {
public:
    static constexpr int c_energy = 2;

    static void describe(Description<TreasureTrigger>& d);

    void finishFeedback();

private:
    void onTriggerEnter(Collider& other) override;

    Handle<TreasureCollectVisualization> m_treasureCollectVisualization;
    Handle<Object> m_transMesh;
    Handle<Object> m_goRay;
};

/// The chest's opening. One of its tweens executes it at the end.
class TreasureCollectVisualization : public Command {
public:
    static void describe(Description<TreasureCollectVisualization>& d);

    void startTreasureCollectFeedback();

private:
    void onExecute() override;

    Handle<TweenLocalPosition> m_twLocalPos;
    Handle<TweenRotation> m_twRotation;
    Handle<TreasureTrigger> m_treasureTrigger;
};

/// The shaft of light over a treasure.
class TreasureRay : public BaseScript {
public:
    static void describe(Description<TreasureRay>& d);

private:
    void onFirstFrame() override;

    Handle<LineRenderer> m_lineRenderer;
    float m_fHeight = 5;
};

/// On the exit: wins the level, or starts its closing scene.
class ExitTrigger : public BaseScript {
private:
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
};

}
