/*
 * Simulates a capped set of particles and adds them to a DrawList. onEnable starts afresh with the
 * burst and, if asked, a prewarmed population; onAnimate then moves the living, erases the dead
 * and emits what the rate has earned. Both create particles through emit, and m_owed carries the
 * unfinished fraction of a particle from frame to frame. draw and bounds only read the result.
 */
#include "platform/render/ParticleEmitter.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(ParticleEmitter, Drawable);

constexpr size_t c_maxParticles = 500;
// A particle that lands at speed 5 leaves at 2.
constexpr float c_bounceShare = 0.4f;

static float pick(Vec2 range) { return showDice().range(range.x, range.y); }

void ParticleEmitter::describe(Description<ParticleEmitter>& d)
{
    d.field("sprite", &ParticleEmitter::m_sprite);
    d.field("mesh", &ParticleEmitter::m_mesh);
    d.field("flat", &ParticleEmitter::m_flat);
    d.field("rate", &ParticleEmitter::rate);
    d.field("burst", &ParticleEmitter::m_burst);
    d.field("duration", &ParticleEmitter::m_duration);
    d.field("prewarm", &ParticleEmitter::m_prewarm);
    d.field("lifetime", &ParticleEmitter::lifetime);
    d.field("playbackSpeed", &ParticleEmitter::playbackSpeed);
    d.field("shape", &ParticleEmitter::m_shape);
    d.field("extent", &ParticleEmitter::m_extent);
    d.field("spread", &ParticleEmitter::m_spread);
    d.field("speed", &ParticleEmitter::m_speed);
    d.field("size", &ParticleEmitter::m_size);
    d.field("spin", &ParticleEmitter::m_spin);
    d.field("randomAngle", &ParticleEmitter::m_randomAngle);
    d.field("gravity", &ParticleEmitter::m_gravity);
    d.field("drag", &ParticleEmitter::m_drag);
    d.field("bounce", &ParticleEmitter::m_bounce);
    d.field("colors", &ParticleEmitter::m_colors);
    d.field("sizeOverLife", &ParticleEmitter::m_sizeOverLife);
    d.field("alphaOverLife", &ParticleEmitter::m_alphaOverLife);
    d.state("emitting", &ParticleEmitter::m_emitting);
    d.operation("stop", &ParticleEmitter::stop);
}

void ParticleEmitter::onEnable()
{
    m_particles.clear();
    m_emitting = true;
    m_age = m_owed = 0;
    for (int i = 0; i < m_burst && m_particles.size() < c_maxParticles; ++i)
        emit();
    // The loop below divides by the rate.
    if (!m_prewarm || rate <= 0)
        return;
    // A random fraction is already owed, which also fixes the newest particle's age. At rate 10
    // with 0.3 owed the ages run 0.03, 0.13, 0.23 and so on, and the next particle is due in 0.07
    // seconds.
    m_owed = showDice().value();
    for (float age = m_owed / rate; age < lifetime.y && m_particles.size() < c_maxParticles; age += 1 / rate) {
        Particle& particle = emit();
        // The loop runs to the longest lifetime, so a particle with a shorter one can end at or
        // below 0; the next onAnimate erases it.
        particle.remainingLifetime -= age;
        particle.position += particle.velocity * age;
    }
}

// Callers check c_maxParticles first. The reference holds only until the next emit, which may move
// the vector's storage.
Particle& ParticleEmitter::emit()
{
    Random& random = showDice();
    Vec3 offset = random.insideUnitSphere() * m_extent;
    Vec3 direction = normalized(random.insideUnitSphere());
    const Quat around = rotationAbout(c_up, random.range(0, 360));
    if (m_shape == Shape::Cone) {
        // The square root keeps directions from crowding around the axis: with a spread of 30, a
        // draw of 0.25 tilts by 15 degrees, not 7.5.
        direction = around * rotationAbout(c_right, m_spread * std::sqrt(random.value())) * c_up;
    } else if (m_shape == Shape::Ring) {
        direction = around * c_forward;
        offset = direction * m_extent.x;
    }

    Particle& particle = m_particles.emplace_back();
    particle.position = position() + object().rotation() * offset;
    particle.velocity = object().rotation() * direction * pick(m_speed);
    particle.startLifetime = particle.remainingLifetime = pick(lifetime);
    particle.size = pick(m_size);
    particle.angle = m_randomAngle ? random.range(0, 360) : 0;
    particle.spin = pick(m_spin);
    particle.spinAxis = random.insideUnitSphere();
    particle.color = m_colors.empty() ? c_white : m_colors[random.index(m_colors.size())];
    return particle;
}

void ParticleEmitter::onAnimate()
{
    const float elapsed = frameTime() * playbackSpeed;
    // Dividing keeps the factor above 0 however long the frame: a drag of 2 over 0.1 seconds gives
    // 1 / 1.2, about 0.83.
    const float slowing = 1 / (1 + m_drag * elapsed);
    for (Particle& particle : m_particles) {
        particle.remainingLifetime -= elapsed;
        particle.velocity = (particle.velocity + c_down * (m_gravity * elapsed)) * slowing;
        particle.position += particle.velocity * elapsed;
        particle.angle += particle.spin * elapsed;
        // Only falling particles bounce, so one still below the floor after its bounce is not
        // turned down again.
        if (m_bounce && particle.position.y < particle.size / 2 && particle.velocity.y < 0) {
            particle.velocity *= Vec3(c_bounceShare, -c_bounceShare, c_bounceShare);
            particle.spin *= c_bounceShare;
        }
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });

    m_age += elapsed;
    // The &= keeps an earlier stop() in force; only onEnable starts emission again.
    m_emitting &= m_duration <= 0 || m_age < m_duration;
    // At rate 20 a frame of 0.016 seconds adds 0.32, so the fourth frame reaches 1.28, emits one
    // and keeps 0.28. What the cap holds back stays owed.
    m_owed += m_emitting ? rate * elapsed : 0;
    for (; m_owed >= 1 && m_particles.size() < c_maxParticles; --m_owed)
        emit();
}

Drawable::Bounds ParticleEmitter::bounds() const
{
    float reach = 0;
    for (const Particle& particle : m_particles)
        reach = std::max(reach, distance(particle.position, position()) + particle.size / 2);
    return {position(), reach};
}

void ParticleEmitter::draw(DrawList& list) const
{
    for (const Particle& particle : m_particles) {
        // With 2 seconds at the start and 0.5 remaining, 0.75 of the life is over.
        const float lived = unblend(particle.startLifetime, 0, particle.remainingLifetime);
        const float size = particle.size * m_sizeOverLife.evaluate(lived);
        const Color color = particle.color * tint() * c_white.withAlpha(m_alphaOverLife.evaluate(lived));
        if (m_mesh) {
            const Quat tumble = rotationAbout(particle.spinAxis, particle.angle);
            list.addMesh(*m_mesh, composeMatrix(particle.position, tumble, Vec3(size)), color, material);
        } else if (m_flat) {
            // Half the width; at angle 0 it points right, and its cross product with up gives the
            // half height toward +z.
            const Vec3 across = rotationAbout(c_up, particle.angle) * c_right * (size / 2);
            list.addQuad(m_sprite, particle.position, across, cross(across, c_up), color, material);
        } else {
            list.addBillboard(m_sprite, particle.position, Vec2(size), particle.angle, color, material);
        }
    }
}

}
