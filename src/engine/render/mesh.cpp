/*
 * Computes mesh bounds, passes a filter's mesh change on to the drawable beside it, and describes
 * both types.
 */
#include "engine/render/mesh.h"

#include "base/reflection/type_registry.h"
#include "engine/render/drawable.h"

namespace brannock::engine {

Bounds Mesh::GetBounds() const {
    // Starting from the first vertex keeps the origin out of the box: x values 5 and 7 span 5 to
    // 7, not 0 to 7.
    Bounds bounds{vertices.empty() ? Vector3(0) : vertices.front()};
    for (const Vector3& vertex : vertices) bounds.Encapsulate({vertex});
    return bounds;
}

void MeshFilter::SetSharedMesh(const Ref<Mesh>& mesh) {
    m_mesh = mesh;
    if (const Ref<Drawable> drawable = GetComponent<Drawable>()) drawable->SetGeometryDirty();
}

void DescribeMeshes(TypeRegistry& types) {
    types.NativeClass<Mesh, Asset>("Mesh")
        .Field("vertices", &Mesh::vertices)
        .Field("uv", &Mesh::uv)
        .Field("triangles", &Mesh::triangles);
    types.NativeClass<MeshFilter, Component>("MeshFilter")
        .Field("mesh", &MeshFilter::SharedMesh, &MeshFilter::SetSharedMesh);
}

}  // namespace brannock::engine
