#pragma once

#include "core/BaseScript.h"

namespace tv {

class PenaltyComponent;
class Template;

/// Anything on an open cell that acts when the avatar walks into it. It sits, with its trigger, on a child of the
/// object that stands on the cell, and makes paths go round that cell.
class SpawnedExtraScript : public BaseScript {
public:
    static void describe(Description<SpawnedExtraScript>& d);

    /// What it does to the avatar.
    virtual void Action();
    /// Destroys the object that stands on the cell. With `_bRemoveNode` the cell is no longer walkable.
    virtual void Remove(bool _bRemoveNode);
    /// The position of that object.
    Vec3 v3Cell() const;

    int m_iPenalty = 10000;
    bool m_bDontDisappear = false;

protected:
    void onFirstFrame() override;
    /// Any contact but a falling tile, before the avatar's is acted on.
    virtual void whenOnTriggerEnter(Collider& /*other*/) { }
    void playCollectSound() const;

    bool m_bPlayCollectExtraSFX = false;
    Handle<Object> m_transNode;
    Handle<PenaltyComponent> m_penaltyComponent;

private:
    void onTriggerEnter(Collider& other) override;
};

}
