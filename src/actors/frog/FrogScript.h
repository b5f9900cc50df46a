#pragma once

#include "board/extras/SpawnedExtraScript.h"
#include "core/commands/Command.h"
#include "platform/render/Material.h"

namespace tv {

class Animator;
class FollowCamScript;
class Mesh;
class MeshRenderer;
class TweenLocalPosition;
class TweenPosition;
class TweenRotation;

/// Wears the look of a tile and turns clockwise with every dig. When touched, it jumps to the first open cell or tile
/// that it faces and becomes a tile of its kind there.
class FrogScript : public SpawnedExtraScript {
public:
    /// For both, `COUNT` in the data means: draw one.
    enum class TileType { Tile_0, Tile_1, Tile_2, Tile_Hor, Tile_Ver, Tile_Energy, COUNT };
    enum class FrogDirection { North, East, South, West, COUNT };

    struct FrogTileInfo {
        static void describe(Description<FrogTileInfo>& d);

        TileType m_eTileType = TileType::Tile_0;
        Vec3 m_v3Pos = c_zero;
        Material m_material;
    };

    static void describe(Description<FrogScript>& d);
    /// Null for `COUNT`.
    static const Template* findPrefab(TileType m_eTileType);

    void Action() override;
    void Remove(bool _bRemoveNode) override;

    TileType eTileType() const { return m_eTileType; }
    FrogDirection eFrogDirection() const { return m_eFrogDirection; }

    void rotateToRight();
    void updateDir();
    void jumpToNewTile();
    void setNewTileInfoToDefaultPos();
    void jump();
    /// The landing.
    void swapColors();

private:
    void onFirstFrame() override;
    std::string checkLooks(Assets&) const;
    void takeInitialPose();
    void wearKind();
    void turnLineRemover();
    void burst();
    bool clearLandingCell();
    void becomeTile();

    Handle<MeshRenderer> m_meshRenderer;
    Handle<Animator> m_animator;
    Handle<Collider> m_collider;
    Handle<Collider> m_arrowCollider;
    /// The tile on its back, both by `TileType`.
    std::vector<const Mesh*> m_arTileMeshes;
    std::vector<Material> m_arTileMaterials {static_cast<size_t>(TileType::COUNT)};
    Handle<TweenPosition> m_tweenPosition;
    Handle<TweenLocalPosition> m_tweenPosMoveUpFrog;
    Handle<TweenRotation> m_tweenRotation;
    Handle<Object> m_transFrogMesh;
    TileType m_eTileType = TileType::COUNT;
    FrogDirection m_eFrogDirection = FrogDirection::COUNT;

    Handle<FollowCamScript> m_followCamScript;
    Vec3 m_v3Dir = c_zero;
    /// What it wears, and where it will land.
    FrogTileInfo m_oldTileInfo;
    FrogTileInfo m_newTileInfo;
};

/// The finish command of the frog's jump.
class FrogTrigger : public Command {
public:
    static void describe(Description<FrogTrigger>& d);

private:
    void onExecute() override { m_frogScript->swapColors(); }

    Handle<FrogScript> m_frogScript;
};

/// Makes a new frog touchable only after its second frame, so that the blast that uncovered it leaves it alone.
class FrogColliderScript : public Component {
public:
    static void describe(Description<FrogColliderScript>& d);

private:
    void onFirstFrame() override { start(enableCollider()); }
    Routine enableCollider();

    Handle<FrogScript> m_frogScript;
    Handle<Collider> m_collider;
};

}
