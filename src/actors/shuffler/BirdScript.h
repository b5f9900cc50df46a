#pragma once

#include "actors/shuffler/Shuffler.h"
#include "core/commands/Command.h"

namespace tv {

class Animator;
class AudioSource;

/// Carries one tile. It is the finish command of its own tween and of the tile's; each run does the next step.
class BirdScript : public Command {
public:
    enum class ExecuteMode { ReachedTile, ReachedTop, ReenableTile, COUNT };

    static constexpr float c_fDurationPerUnit = 0.07f;

    static void describe(Description<BirdScript>& d);

    void flyToTile(Object& _transTile, Vec3 _v3LandingPos, std::shared_ptr<Shuffler::ShuffleObject> _shuffleObject);
    void attachToTile();
    void idleAnim();
    void flyAway();
    void becameInvisible();
    /// For a bird that has nothing to carry, or no longer.
    void giveUp();

private:
    void onExecute() override;
    void lift();
    void drop();
    void land();
    void fly(Vec3 _v3To, float _fDurationPerUnit);
    Vec3 entryPoint(Vec3 _v3LandingPos) const;
    void frameCarry();

    Handle<TweenPosition> m_tweenPos;
    Handle<Object> m_goMesh;
    Handle<Animator> m_animator;
    Handle<AudioSource> m_audioSource;

    Handle<Object> m_transTile;
    Vec3 m_v3Direction = c_zero;
    bool m_bDestroy = false;
    std::shared_ptr<Shuffler::ShuffleObject> m_shuffleObject;
    bool m_bDestroyTriggered = false;
    /// What the camera frames.
    std::vector<Vec3> m_arTargetPositions;
    ExecuteMode m_eExecuteMode = ExecuteMode::ReachedTile;
};

/// On the bird's model: tells the bird when no camera sees it any more.
class BirdVisibilityNotifier : public Component {
public:
    static void describe(Description<BirdVisibilityNotifier>& d);

private:
    void onCreate() override { watchVisibility(); }
    void onVisibilityChanged(bool visible) override;

    Handle<BirdScript> m_birdScript;
};

}
