// Builds the navigation mesh around the house, from the meshes that are tagged for it.
#pragma once

#include "engine/nav/nav_mesh.h"

namespace brannock::map {

// While it is enabled, the mesh filter beside it is ground to walk on or furniture to walk round.
class NavMeshSourceTag : public engine::Behaviour {
public:
    static std::vector<engine::NavMeshSource> Collect();

private:
    void OnEnable() override;
    void OnDisable() override;
};

class LocalNavMeshBuilder : public engine::Behaviour {
public:
    void UpdateNavMesh(bool asyncUpdate);
    // -1 when no build runs.
    float UpdateProgress() const { return m_NavMesh ? m_NavMesh->Progress().value_or(-1) : -1; }

    // The middle of the box that is built; by default its own transform.
    Ref<engine::Transform> m_Tracked;
    Vector3 m_Size{80, 20, 80};
    float AgentRadius = 0.5f, AgentHeight = 2, MaxSlop = 45, StepHeight = 0.4f;

private:
    Bounds QuantizedBounds() const;
    void Update() override;
    void DropReferences() override { m_NavMesh = nullptr; }

    // `m_Sources` and `m_Operation`: the sources are collected at each build, and the mesh keeps its running build.
    Ref<engine::NavMesh> m_NavMesh;
};

void DescribeNavMeshBuilder(TypeRegistry& types);

}  // namespace brannock::map
