// Sprites that burst out of an object and fade, in the world or on a canvas, and the trail behind a moving one.
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace brannock::engine {

// In the space of its system.
struct Particle {
    Vector3 position, velocity;
    float remainingLifetime = 0, startLifetime = 0;
};

// Emits in every direction of its xy plane. The renderer or the graphic beside it shows the particles.
class ParticleSystem : public Behaviour {
public:
    // These reach the systems below it, too. Playing while it emits changes nothing; stopping lets the particles
    // live out their time.
    void Play();
    void Pause();
    void Stop();
    void Clear();
    bool IsPlaying() const { return !m_isPaused && (m_isEmitting || !m_particles.empty()); }

    std::span<Particle> Particles() { return m_particles; }
    void BuildGeometry(Geometry& geometry, Color tint) const;

    Ref<Sprite> sprite;
    Color color;
    float duration = 1, lifetime = 1, speed = 1, size = 1, gravity = 0;
    // Each second, and at the start of each cycle.
    float rate = 10;
    int burst = 0;
    bool loop = false, playOnAwake = true;

private:
    void ForEachSystem(void (*act)(ParticleSystem&));
    void Begin();
    void Emit(float seconds);
    void MarkDrawableDirty() const;
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    std::vector<Particle> m_particles;
    float m_time = 0, m_owed = 0;
    bool m_isEmitting = false, m_isPaused = false;
};

class ParticleSystemRenderer : public Renderer {
    void BuildGeometry(Geometry& geometry) override;
};

class UIParticle : public Graphic {
public:
    UIParticle() { SetRaycastTarget(false); }

    // The system beside it, or the first one below.
    ParticleSystem& System() const { return *GetSceneObject().GetComponentInChildren<ParticleSystem>(true); }

private:
    void BuildGeometry(Geometry& geometry) override;
};

// A ribbon through the places where its object has been, in the world's xy plane.
class TrailRenderer : public Renderer {
public:
    void Clear();

    float time = 0.3f, width = 0.1f;
    Color color;

private:
    struct Point {
        Vector3 position;
        float time;
    };

    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    void BuildGeometry(Geometry& geometry) override;

    std::vector<Point> m_points;
};

void DescribeParticles(TypeRegistry& types);

}  // namespace brannock::engine
