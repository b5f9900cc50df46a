#pragma once

#include "platform/render/Drawables.h"

namespace tv {

struct Particle {
    Vec3 position {0};
    Vec3 velocity {0};
    float startLifetime = 1;
    float remainingLifetime = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
    Vec3 spinAxis = c_up;
    Color color;
};

/// Sends out camera-facing sprites, or small tumbling models. Ranges are [low, high], or one number. Particles live in
/// world space and draw from `showDice`.
class ParticleEmitter : public Drawable {
public:
    /// Where particles start and which way they go: every way from within `extent`; upward within `spread` degrees;
    /// or flat outward from a circle of radius `extent.x`.
    enum class Shape { Sphere, Cone, Ring };

    static void describe(Description<ParticleEmitter>& d);

    /// Emits no more; what is alive lives on.
    void stop() { m_emitting = false; }
    /// May be rewritten in place. Size and alpha follow the share of its life that a particle has lived.
    std::vector<Particle>& particles() { return m_particles; }

    Bounds bounds() const override;
    void draw(DrawList& list) const override;

    /// Particles a second.
    float rate = 0;
    Vec2 lifetime {1};
    float playbackSpeed = 1;

private:
    void onEnable() override;
    void onAnimate() override;
    Particle& emit();

    const Sprite* m_sprite = nullptr;
    const Mesh* m_mesh = nullptr;
    /// Emitted at once whenever it becomes live.
    int m_burst = 0;
    /// Seconds of emitting; 0 is for ever.
    float m_duration = 0;
    /// Starts as if it had been running for a long time.
    bool m_prewarm = false;
    Shape m_shape = Shape::Sphere;
    Vec3 m_extent = c_zero;
    float m_spread = 30;
    Vec2 m_speed {0};
    Vec2 m_size {0.2f};
    /// Degrees a second.
    Vec2 m_spin {0};
    bool m_randomAngle = true;
    /// Sprites lie level, their top toward +z, instead of facing the camera: nothing below them pokes through.
    bool m_flat = false;
    float m_gravity = 0;
    float m_drag = 0;
    /// Particles bounce off height 0.
    bool m_bounce = false;
    /// Each particle takes one of these.
    std::vector<Color> m_colors;
    Curve m_sizeOverLife = Curve::constant(1);
    Curve m_alphaOverLife = Curve::constant(1);

    std::vector<Particle> m_particles;
    bool m_emitting = true;
    float m_age = 0;
    float m_owed = 0;
};

}
