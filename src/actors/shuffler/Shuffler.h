#pragma once

#include "board/extras/SpawnedExtraScript.h"

#include <memory>
#include <optional>

namespace tv {

class BirdScript;
class BoxCollider;
class TweenPosition;

/// Sends birds that each lift a tile near the avatar and drop it on another cell.
class Shuffler : public BaseScript, public SceneSingleton<Shuffler> {
public:
    /// One tile's journey. The shuffler and the bird share it, since either may outlast the other's interest.
    class ShuffleObject {
    public:
        static void describe(Description<ShuffleObject>& d);

        /// Takes the tile out of play.
        ShuffleObject(Object& _goTile, BirdScript& _birdScript);

        void setMoveAboveTargetPos(Vec3 _v3TargetPos);
        /// Opens the old cell and starts the lift.
        void moveAboveTargetPos();
        void dropDown();
        /// Lands the tile and closes its new cell.
        void reenableTile();
        void externalDestroy();

        Vec3 v3StartPos() const { return m_v3StartPos; }
        Vec3 v3TargetPos() const { return m_v3TargetPos; }
        Handle<Object> goTile() const { return m_goTile; }
        /// Something else has cleared the tile, or broken it on its way down.
        bool isTileGone() const { return !m_goTile || m_goTile->isDoomed(); }
        Handle<TweenPosition> tweenPos() const { return m_tweenPos; }
        Handle<BirdScript> birdScript() const { return m_birdScript; }

    private:
        template<class T> Handle<T> otherOnTarget() const;
        void clearTargetCell() const;
        void returnToBoard();

        Handle<Object> m_goTile;
        Handle<Object> m_transTile = m_goTile;
        Handle<TweenPosition> m_tweenPos;
        Handle<BoxCollider> m_coll;
        Vec3 m_v3StartPos;
        Vec3 m_v3AboveTargetPos = c_zero;
        Vec3 m_v3TargetPos {-1, -1, -1};
        Handle<Object> m_goProjector;
        Handle<Object> m_transProjector = m_goProjector;
        Handle<BirdScript> m_birdScript;
    };

    using Carries = std::vector<std::shared_ptr<ShuffleObject>>;

    static void describe(Description<Shuffler>& d);

    void startShuffler();
    void pickRandomTile(BirdScript& _birdScript);
    /// A falling tile broke on the avatar or on another tile.
    void onTileDestroyExternally(Object& _goTile);
    void endCarry(const ShuffleObject& _shuffleObject);

    Carries& lShuffleObjects() { return m_lShuffleObjects; }
    void lShuffleObjects(Carries _lShuffleObjects) { m_lShuffleObjects = std::move(_lShuffleObjects); }

private:
    void onCreate() override;
    std::optional<Vec3> drawTarget(std::vector<Vec3> _lCandidates, Vec3 _v3Start) const;
    bool isReserved(Vec3 _v3Cell) const;

    const Template* m_goShadowProjectorPrefab = nullptr;
    const Template* m_goBirdPrefab = nullptr;
    Carries m_lShuffleObjects;
};

/// Keeps a carried tile's shadow on the ground below it.
class GroundShadow : public Component {
private:
    void onLateFrame() override { object().setPosition(flat(position())); }
};

/// The extra that calls a bird.
class ShufflerExtraScript : public SpawnedExtraScript {
public:
    void Action() override;
};

}
