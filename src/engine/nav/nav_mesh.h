// Where agents can walk: a navigation mesh, built at run time from the scene's meshes.
#pragma once

#include <atomic>
#include <future>

#include "engine/render/mesh.h"

namespace brannock::engine {

struct NavMeshSettings {
    float agentRadius = 0.5f, agentHeight = 2, maxSlope = 45, stepHeight = 0.4f;
};

// Ground where it is level and clear, and an obstacle elsewhere.
struct NavMeshSource {
    Ref<Mesh> mesh;
    Matrix4 localToWorld;
};

// Agents use it from its first build until it is let go of.
class NavMesh : public Object {
public:
    NavMesh();
    ~NavMesh() override;

    // Replaces the mesh by one of the sources, as they are now, within the bounds. It overtakes a build that runs.
    void Build(const NavMeshSettings& settings, const std::vector<NavMeshSource>& sources, const Bounds& bounds);
    // The same on another thread; the old mesh serves until the new one arrives. With a fixed step, that is always
    // the next frame.
    void BuildAsync(const NavMeshSettings& settings, const std::vector<NavMeshSource>& sources, const Bounds& bounds);
    // From 0 to 1, and none when no build runs.
    std::optional<float> Progress() const;

    // Changes whenever any mesh does.
    static int Revision();
    // The nearest walkable point, if there is one near.
    static std::optional<Vector3> Sample(Vector3 position);
    // The corners after the start. A target that cannot be reached is approached as closely as can be. None when the
    // start is on no mesh.
    static std::optional<std::vector<Vector3>> FindPath(Vector3 from, Vector3 to);

private:
    class Baked;

    void Adopt(std::unique_ptr<Baked> baked);

    std::unique_ptr<Baked> m_baked;
    std::atomic<float> m_progress = 0;
    // Last, so that the thread has ended before the rest goes.
    std::future<std::unique_ptr<Baked>> m_build;
};

}  // namespace brannock::engine
