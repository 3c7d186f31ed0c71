/*
 * Keeps a list of the enabled source tags and turns their meshes into a navigation mesh for a box
 * round a tracked point. Each build reads the list afresh, so a tag enabled or disabled in the
 * meantime counts from the next build on. The mesh object is made at the first build and used
 * again by later ones.
 */
#include "map/characters/nav_mesh_builder.h"

#include "base/reflection/type_registry.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace brannock::map {
namespace {

std::vector<Ref<NavMeshSourceTag>> g_tags;

}  // namespace

void NavMeshSourceTag::OnEnable() { g_tags.push_back(this); }

void NavMeshSourceTag::OnDisable() { RemoveFirst(g_tags, this); }

std::vector<engine::NavMeshSource> NavMeshSourceTag::Collect() {
    std::vector<engine::NavMeshSource> sources;
    for (const Ref<NavMeshSourceTag>& tag : g_tags) {
        const auto filter = tag->GetComponent<engine::MeshFilter>();
        // A tag without a filter or a mesh is passed over but stays in the list, so a mesh given
        // to it later counts at the next build.
        if (filter && filter->SharedMesh())
            sources.push_back({filter->SharedMesh(), tag->GetTransform().LocalToWorld()});
    }
    return sources;
}

void LocalNavMeshBuilder::UpdateNavMesh(bool asyncUpdate) {
    if (!m_NavMesh) m_NavMesh = MakeRef<engine::NavMesh>();
    const engine::NavMeshSettings settings{AgentRadius, AgentHeight, MaxSlop, StepHeight};
    const auto build = asyncUpdate ? &engine::NavMesh::BuildAsync : &engine::NavMesh::Build;
    std::invoke(build, *m_NavMesh, settings, NavMeshSourceTag::Collect(), QuantizedBounds());
}

// In steps of a tenth of the size, so that a small move leaves the box where it is.
Bounds LocalNavMeshBuilder::QuantizedBounds() const {
    // With the default size of 80, 20, 80 the steps are 8, 2 and 8: an x of 13 gives floor(13 / 8)
    // * 8 = 8, and the box stays there until x reaches 16. The lower limit keeps a size of zero
    // from dividing by zero.
    const Vector3 step = glm::max(m_Size * 0.1f, 1e-3f);
    return {step * glm::floor((m_Tracked ? *m_Tracked : GetTransform()).Position() / step), m_Size};
}

void LocalNavMeshBuilder::Update() {
    if (engine::Input::KeyWentDown("V")) UpdateNavMesh(false);
}

void DescribeNavMeshBuilder(TypeRegistry& types) {
    types.NativeClass<NavMeshSourceTag, engine::Behaviour>("NavMeshSourceTag");
    types.NativeClass<LocalNavMeshBuilder, engine::Behaviour>("LocalNavMeshBuilder")
        .Field("m_Tracked", &LocalNavMeshBuilder::m_Tracked)
        .Field("m_Size", &LocalNavMeshBuilder::m_Size)
        .Field("AgentRadius", &LocalNavMeshBuilder::AgentRadius)
        .Field("AgentHeight", &LocalNavMeshBuilder::AgentHeight)
        .Field("MaxSlop", &LocalNavMeshBuilder::MaxSlop)
        .Field("StepHeight", &LocalNavMeshBuilder::StepHeight);
}

}  // namespace brannock::map
