#pragma once

#include "core/tweens/TweenBase.h"

// Tweens that move, turn and scale objects.
namespace tv {

/// A vector tween that can take its ends from two other objects when it is created.
class TweenBetweenObjects : public TweenBaseVectors {
public:
    static void describe(Description<TweenBetweenObjects>& d);

    Handle<Object> m_transStart;
    Handle<Object> m_transEnd;

protected:
    void onCreate() override;

private:
    virtual Vec3 valueOf(const Object& _object) const = 0;
};

class TweenPosition : public TweenBetweenObjects {
private:
    Vec3 valueOf(const Object& _object) const override { return _object.position(); }
    void onVectorTween() override { m_transTarget->setPosition(v3Val()); }
};

/// Unless told otherwise, it lands with a puff of dust and a thud.
class TweenLocalPosition : public TweenBetweenObjects {
public:
    static void describe(Description<TweenLocalPosition>& d);

    bool m_bSpawnSmoke = true;
    bool m_bAndFog = true;

private:
    Vec3 valueOf(const Object& _object) const override { return _object.localPosition(); }
    void onVectorTween() override;
};

class TweenScale : public TweenBetweenObjects {
private:
    Vec3 valueOf(const Object& _object) const override { return _object.localScale(); }
    void onVectorTween() override { m_transTarget->setLocalScale(v3Val()); }
};

/// Its vectors are directions to look along.
class TweenRotation : public TweenBaseVectors {
private:
    void onVectorTween() override { m_transTarget->setRotation(rotationFacing(v3Val())); }
};

/// Spins its object by 1 / duration degrees in every frame, whatever the curve.
class TweenCircle : public TweenBase {
public:
    enum class Space { World, Self };

    static void describe(Description<TweenCircle>& d);

private:
    void onTween() override;

    Vec3 m_v3Axis = c_up;
    Space m_space = Space::World;
};

/// Takes an object from one object's place, size and turn to another's, as they are at creation.
class TweenTransform : public TweenBase {
public:
    static void describe(Description<TweenTransform>& d);

private:
    void onCreate() override;
    void onTween() override;
    void onFinished() override;
    void onDrawAids(AidPainter& painter) const override;

    Handle<Object> m_transTarget;
    Handle<Object> m_transStart;
    Handle<Object> m_transEnd;
    bool m_bPosition = true;
    bool m_bScale = true;
    bool m_bRotation = true;
    bool m_bSetToTransStartOnBegin = false;
    bool m_bPlayMergeSound = false;

    Vec3 m_v3StartPos = c_zero;
    Vec3 m_v3EndPos = c_zero;
    Vec3 m_v3StartScale = c_one;
    Vec3 m_v3EndScale = c_one;
    Quat m_quatStartRot = c_unrotated;
    Quat m_quatEndRot = c_unrotated;
};

}
