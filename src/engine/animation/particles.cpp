/*
 * Simulates particles on the CPU and turns them into quads, and builds a tapering ribbon from an
 * object's recent places. Each frame `Animate` ages and moves the particles, drops the expired
 * ones, emits new ones and marks the `Drawable` beside the system dirty; that drawable's
 * `BuildGeometry` then asks the system for its quads. Emission runs on a debt, `m_owed`, which
 * `Begin` starts with the burst and `Emit` pays off in whole particles. The trail works alike:
 * `LateUpdate` keeps the list of points, and `BuildGeometry` only reads it.
 */
#include "engine/animation/particles.h"

#include "base/number.h"
#include "base/random.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"

namespace brannock::engine {
namespace {

constexpr size_t kMostParticles = 1000;

}  // namespace

// `act` is a plain function pointer, so the lambdas passed here cannot capture and must reach all
// state through their argument.
void ParticleSystem::ForEachSystem(void (*act)(ParticleSystem&)) {
    GetSceneObject().Walk(false, [&](SceneObject& object) {
        if (ParticleSystem* system = object.FindComponent<ParticleSystem>()) act(*system);
    });
}

void ParticleSystem::Play() {
    ForEachSystem([](ParticleSystem& system) {
        // The exchange clears the pause in any case. A paused system thus goes on with its old
        // `m_time` and `m_owed`, and only one that was neither paused nor emitting begins a new
        // cycle.
        if (!std::exchange(system.m_isPaused, false) && !system.m_isEmitting) system.Begin();
    });
}

void ParticleSystem::Pause() {
    // An idle system must not be marked as paused, or the next `Play` would merely lift the pause
    // and begin nothing. The first operand keeps an earlier pause, since `IsPlaying` is false
    // during one.
    ForEachSystem([](ParticleSystem& system) { system.m_isPaused = system.m_isPaused || system.IsPlaying(); });
}

void ParticleSystem::Stop() {
    ForEachSystem([](ParticleSystem& system) { system.m_isEmitting = system.m_isPaused = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem([](ParticleSystem& system) {
        system.m_particles.clear();
        system.MarkDrawableDirty();
    });
}

// Emits nothing itself: the burst becomes debt that the next `Emit` pays.
void ParticleSystem::Begin() {
    m_isEmitting = true;
    m_time = 0;
    m_owed = static_cast<float>(burst);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
    // `Begin` does not lift a pause, so one left here would freeze the system when it is enabled
    // again.
    m_isEmitting = m_isPaused = false;
    m_particles.clear();
    MarkDrawableDirty();
}

void ParticleSystem::Animate() {
    if (!IsPlaying()) return;
    const float seconds = Time::Delta();
    for (Particle& particle : m_particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Removing comes before emitting, which makes room under the limit and lets new particles
    // start unmoved and with their full lifetime.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    if (m_isEmitting) Emit(seconds);
    MarkDrawableDirty();
}

void ParticleSystem::Emit(float seconds) {
    // At a rate of 10, a step of 0.25 s adds 2.5 to the debt: two particles come out and 0.5 waits
    // for later frames. The check of `lifetime` also keeps zero out of the division by
    // `startLifetime` in `BuildGeometry`.
    for (m_owed += rate * seconds; m_owed >= 1 && m_particles.size() < kMostParticles && lifetime > 0; --m_owed) {
        const Vector3 direction = FromEuler({0, 0, Random::Range(0.f, 360.f)}) * kUp;
        m_particles.push_back({Vector3(0), direction * speed * Random::Range(0.5f, 1.f), lifetime, lifetime});
    }
    // Whole particles that the limit or the lifetime refused are forgotten here, so they do not
    // pour out once there is room.
    m_owed = std::fmod(m_owed, 1.f);
    if ((m_time += seconds) < duration) return;
    loop ? Begin() : void(m_isEmitting = false);
}

void ParticleSystem::MarkDrawableDirty() const {
    if (Drawable* drawable = GetSceneObject().FindComponent<Drawable>()) drawable->SetGeometryDirty();
}

void ParticleSystem::BuildGeometry(Geometry& geometry, Color tint) const {
    geometry.texture = sprite ? sprite->GetTexture() : nullptr;
    tint = tint * color;
    for (const Particle& particle : m_particles) {
        // Opaque for the first half of its life, then fading evenly: with 0.25 s left of 1 s, the
        // alpha is halved.
        geometry.AddQuad({particle.position.x - size / 2, particle.position.y - size / 2, size, size},
                         sprite ? sprite->UvRect() : Geometry::kWholeTexture,
                         tint.WithAlpha(tint.a * Clamp01(2 * particle.remainingLifetime / particle.startLifetime)));
    }
}

void ParticleSystemRenderer::BuildGeometry(Geometry& geometry) {
    if (const auto system = GetComponent<ParticleSystem>()) system->BuildGeometry(geometry, {});
}

void UIParticle::BuildGeometry(Geometry& geometry) {
    if (const auto system = GetComponent<ParticleSystem>()) system->BuildGeometry(geometry, GetColor());
}

void TrailRenderer::Clear() {
    m_points.clear();
    SetGeometryDirty();
}

void TrailRenderer::LateUpdate() {
    std::erase_if(m_points, [&](const Point& point) { return point.time + time < Time::Now(); });
    const Vector3 position = GetTransform().Position();
    // An object at rest adds no points, so its trail shortens as the old ones expire. Neighbouring
    // points therefore differ, which gives each segment a length.
    if (m_points.empty() || m_points.back().position != position) m_points.push_back({position, Time::Now()});
    SetGeometryDirty();
}

void TrailRenderer::BuildGeometry(Geometry& geometry) {
    for (size_t i = 1; i < m_points.size(); ++i) {
        // Width and alpha grow from the oldest end to the newest: with five points the shares are
        // 0.25, 0.5, 0.75 and 1. The oldest point gets no corners and only gives the first
        // direction.
        const float share = static_cast<float>(i) / static_cast<float>(m_points.size() - 1);
        const Vector3 side =
            Normalized(glm::cross(m_points[i].position - m_points[i - 1].position, kForward)) * (width * share / 2);
        for (const Vector3& corner : {m_points[i].position - side, m_points[i].position + side}) {
            geometry.vertices.push_back(
                {GetTransform().InverseTransformPoint(corner), {}, color.WithAlpha(color.a * share)});
        }
        // The first pair of corners has nothing to join. From the second on, two triangles link it
        // to the pair before: corners 0 to 3 give 0, 1, 2 and 1, 3, 2, which wind the same way.
        if (const int last = geometry.VertexCount() - 1; last >= 3) {
            geometry.AddTriangle(last - 3, last - 2, last - 1);
            geometry.AddTriangle(last - 2, last, last - 1);
        }
    }
}

void DescribeParticles(TypeRegistry& types) {
    types.Class<ParticleSystem, Behaviour>("ParticleSystem")
        .Field("sprite", &ParticleSystem::sprite)
        .Field("color", &ParticleSystem::color)
        .Field("duration", &ParticleSystem::duration)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("rate", &ParticleSystem::rate)
        .Field("burst", &ParticleSystem::burst)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Property("IsPlaying", &ParticleSystem::IsPlaying)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
    types.Class<ParticleSystemRenderer, Renderer>("ParticleSystemRenderer");
    types.NativeClass<UIParticle, Graphic>("UIParticle");
    types.Class<TrailRenderer, Renderer>("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("width", &TrailRenderer::width)
        .Field("color", &TrailRenderer::color)
        .Method("Clear", &TrailRenderer::Clear);
}

}  // namespace brannock::engine
