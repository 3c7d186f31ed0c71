/*
 * Moves an agent along the corners of a path that NavMesh supplies. The queries for distance and
 * steering go through IsOnNavMesh, which has Attach find the ground and the path again when the
 * object was moved from outside or the meshes changed. Animate walks that path and writes the
 * result to the transform.
 */
#include "engine/nav/agent.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/transform.h"

namespace brannock::engine {

bool NavMeshAgent::IsOnNavMesh() {
    if (!IsActiveAndEnabled()) return false;
    const bool wasMoved = updatePosition && GetTransform().Position() != m_seenAt;
    if (wasMoved || m_revision != NavMesh::Revision()) Attach();
    return m_isOnMesh;
}

void NavMeshAgent::Attach() {
    m_revision = NavMesh::Revision();
    m_seenAt = GetTransform().Position();
    const std::optional<Vector3> ground = NavMesh::Sample(m_seenAt);
    m_isOnMesh = ground.has_value();
    m_position = ground.value_or(m_seenAt);
    m_path.clear();
    if (!m_hasDestination) return;
    // Reversed, so that Walk can drop a reached corner with pop_back.
    if (const auto path = NavMesh::FindPath(m_position, m_destination)) m_path.assign(path->rbegin(), path->rend());
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!IsActiveAndEnabled()) return false;
    m_destination = target;
    m_hasDestination = true;
    Attach();
    return m_isOnMesh;
}

float NavMeshAgent::RemainingDistance() {
    if (!IsOnNavMesh() || m_path.empty()) return 0;
    float distance = glm::distance(m_position, m_path.back());
    // With one corner 3 ahead and the last 4 beyond it, this gives 3 + 4 = 7.
    for (size_t i = 1; i < m_path.size(); ++i) distance += glm::distance(m_path[i - 1], m_path[i]);
    return distance;
}

Vector3 NavMeshAgent::SteeringTarget() { return IsOnNavMesh() && !m_path.empty() ? m_path.back() : m_position; }

Vector3 NavMeshAgent::DesiredVelocity() {
    if (isStopped || RemainingDistance() <= stoppingDistance) return Vector3(0);
    return Normalized(SteeringTarget() - m_position) * speed;
}

void NavMeshAgent::Walk(float distance) {
    // One step may pass several corners: with 5 to go and corners after 3 and then 4 more, the
    // first is dropped and the remaining 2 lead towards the second. After the loop the next corner
    // is farther than `distance`, so the vector normalised below is not zero.
    while (!m_path.empty() && glm::distance(m_position, m_path.back()) <= distance) {
        distance -= glm::distance(m_position, m_path.back());
        m_position = m_path.back();
        m_path.pop_back();
    }
    if (!m_path.empty()) m_position += Normalized(m_path.back() - m_position) * distance;
}

void NavMeshAgent::OnDisable() {
    m_path.clear();
    m_revision = -1;
    m_hasDestination = false;
    velocity = Vector3(0);
}

void NavMeshAgent::Animate() {
    const float delta = Time::Delta();
    velocity = Vector3(0);
    // RemainingDistance also brings the path up to date before Walk uses it. The check of `delta`
    // keeps the velocity below from dividing by 0.
    if (isStopped || delta <= 0 || RemainingDistance() <= stoppingDistance) return;

    const Vector3 from = m_position;
    Walk(speed * delta);
    velocity = (m_position - from) / delta;

    Transform& transform = GetTransform();
    if (updatePosition) {
        transform.SetPosition(m_position);
        // Read back rather than taken from m_position, so that IsOnNavMesh sees no outside move
        // even if the transform returns a rounded value.
        m_seenAt = transform.Position();
    }
    if (updateRotation && (velocity.x != 0 || velocity.z != 0)) {
        const float turn = DeltaAngle(transform.EulerAngles().y, glm::degrees(std::atan2(velocity.x, velocity.z)));
        // At 120 degrees a second, a frame of 0.02 s turns by at most 2.4 degrees.
        const float most = angularSpeed * delta;
        transform.SetRotation(FromEuler({0, Clamp(turn, -most, most), 0}) * transform.Rotation());
    }
}

void DescribeNavMeshAgent(TypeRegistry& types) {
    types.NativeClass<NavMeshAgent, Behaviour>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
}

}  // namespace brannock::engine
