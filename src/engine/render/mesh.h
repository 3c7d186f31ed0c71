// Triangle meshes, as plain data.
#pragma once

#include "base/geometry.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace brannock::engine {

class Mesh : public Asset {
public:
    Bounds GetBounds() const;
    // Calls `visit(a, b, c)` with the vertex numbers of each triangle. One out of range is an error.
    void ForEachTriangle(auto&& visit) const {
        const auto corner = [&](size_t i) { return static_cast<int>(CheckIndex(triangles[i], vertices.size())); };
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) visit(corner(i), corner(i + 1), corner(i + 2));
    }

    std::vector<Vector3> vertices;
    // One for each vertex, or none.
    std::vector<Vector2> uv;
    std::vector<int> triangles;
};

// Gives its mesh to the mesh renderer beside it.
class MeshFilter : public Component {
public:
    const Ref<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(const Ref<Mesh>& mesh);

private:
    Ref<Mesh> m_mesh;
};

void DescribeMeshes(TypeRegistry& types);

}  // namespace brannock::engine
