// Walks its object over the navigation mesh.
#pragma once

#include "base/geometry.h"
#include "engine/scene/component.h"

namespace brannock::engine {

// It finds the mesh, and its path, anew whenever a mesh is built or something else moves the object. Disabling it
// forgets the destination. Agents do not avoid one another.
class NavMeshAgent : public Behaviour {
public:
    bool IsOnNavMesh();
    // False while it is on no mesh; an enabled agent then sets out as soon as there is one.
    bool SetDestination(Vector3 target);
    bool HasDestination() const { return m_hasDestination; }
    Vector3 Destination() const { return m_destination; }
    // It has a destination, but no mesh yet.
    bool PathPending() { return m_hasDestination && !IsOnNavMesh(); }
    // Along the path; 0 without one.
    float RemainingDistance();
    // The next corner.
    Vector3 SteeringTarget();
    Vector3 DesiredVelocity();
    // Where it is on the mesh, which the object follows unless `updatePosition` is off.
    Vector3 NextPosition() const { return m_position; }

    float speed = 3.5f, angularSpeed = 120, stoppingDistance = 0;
    bool updatePosition = true, updateRotation = true;
    // Halts it, and keeps the path.
    bool isStopped = false;
    // That of the last frame.
    Vector3 velocity{0};

private:
    void Attach();
    void Walk(float distance);
    void OnDisable() override;
    void Animate() override;

    // The corners still ahead, the next one last.
    std::vector<Vector3> m_path;
    Vector3 m_position{0}, m_destination{0};
    // Where the object was last seen or put, and the meshes as they were then. -1 asks for a new look.
    Vector3 m_seenAt{0};
    int m_revision = -1;
    bool m_isOnMesh = false, m_hasDestination = false;
};

void DescribeNavMeshAgent(TypeRegistry& types);

}  // namespace brannock::engine
