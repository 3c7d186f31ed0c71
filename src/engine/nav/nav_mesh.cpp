/*
 * Bakes triangles into a navigation mesh with Recast and answers queries on it with Detour. Build
 * bakes on the calling thread and BuildAsync on another, whose result the Arrivals phase picks up;
 * both end in Adopt, which swaps the mesh and raises the revision that agents compare. The static
 * queries go through the living meshes in order of creation and use the first that has ground near
 * the position.
 */
#include "engine/nav/nav_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "base/collections.h"
#include "base/number.h"
#include "engine/frame.h"

namespace brannock::engine {
namespace {

constexpr float kCellHeight = 0.05f;
constexpr float kCellsPerRadius = 3;
constexpr float kMaxCellsAcross = 1024;
// Limits the polygons of a path, and through them the query's node pool, which is 4 * 512 = 2048.
constexpr int kMaxPathPolygons = 512;
// How far from the mesh an agent, and a target, may be.
constexpr Vector3 kAgentReach{2}, kTargetReach{20};

// A plain int, since the baking thread never touches it; Adopt and the destructor raise it.
int g_revision = 0;

// Never destroyed, since a mesh may be let go of while the statics are.
std::vector<NavMesh*>& AllMeshes() {
    static auto& meshes = *std::make_unique<std::vector<NavMesh*>>().release();
    return meshes;
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// In an asynchronous build the exception is kept in the future and comes out of build.get() in the
// Arrivals phase.
void Check(bool succeeded) {
    if (!succeeded) throw Error("The navigation mesh could not be built.");
}

// Three corners for each triangle, in world space.
std::vector<Vector3> CollectTriangles(const std::vector<NavMeshSource>& sources) {
    std::vector<Vector3> corners;
    for (const NavMeshSource& source : sources) {
        source.mesh->ForEachTriangle([&](auto... vertex) {
            (corners.emplace_back(source.localToWorld * Vector4(source.mesh->vertices[vertex], 1)), ...);
        });
    }
    return corners;
}

// The grid covers only what the triangles fill of the bounds.
rcConfig Configure(const NavMeshSettings& settings, const std::vector<Vector3>& corners, const Bounds& bounds) {
    // Starts inside out, so that the first corner sets both ends. Without corners it stays so, the
    // grid gets no cells and Bake returns null.
    Vector3 min = bounds.Max(), max = bounds.Min();
    for (const Vector3& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    min = glm::max(min, bounds.Min());
    // The extra cell gives a flat floor some height: one at y = 0 spans 0 to 0.05, if the bounds
    // reach that far.
    max = glm::min(max + kUp * kCellHeight, bounds.Max());

    rcConfig config{};
    rcVcopy(config.bmin, &min.x);
    rcVcopy(config.bmax, &max.x);
    const float across = std::max(max.x - min.x, max.z - min.z);
    // The coarsest demand wins. A radius of 0.5 asks for about 0.167, but an area 400 across asks
    // for 400 / 1024, about 0.39, to limit the grid. The last value keeps a zero radius from
    // giving cells of no size.
    config.cs = std::max({settings.agentRadius / kCellsPerRadius, across / kMaxCellsAcross, 0.01f});
    config.walkableSlopeAngle = settings.maxSlope;
    // Height and radius round up and the climb rounds down, so that rounding never lets an agent
    // through where it does not fit. With cells of 0.39, a radius of 0.5 becomes 2 cells.
    config.walkableHeight = CeilToInt(settings.agentHeight / kCellHeight);
    config.walkableClimb = FloorToInt(settings.stepHeight / kCellHeight);
    config.walkableRadius = CeilToInt(settings.agentRadius / config.cs);
    // The grid's size comes from x and z alone, so triangles wholly above or below the bounds must
    // be caught here. Width and height then stay 0.
    if (min.y <= max.y) rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

Owned<rcCompactHeightfield> FindGround(rcContext& context, const rcConfig& config,
                                       const std::vector<Vector3>& corners) {
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                              kCellHeight));
    const float minUpward = std::cos(glm::radians(config.walkableSlopeAngle));
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vector3 &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
        // Either side counts, so that a mirrored floor is still a floor.
        const Vector3 normal = glm::cross(b - a, c - a);
        // Compares with the normal's length instead of normalising: at 45 degrees the upward part
        // must exceed about 0.707 of it. A triangle without area has length 0, fails the strict
        // comparison and is not walkable.
        const bool isLevel = std::abs(normal.y) > minUpward * glm::length(normal);
        // Steep triangles go in too, as ground nobody can stand on, because they still block the
        // space they fill.
        Check(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, isLevel ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid,
                                  config.walkableClimb));
    }
    // Must come before the headroom filter. This step makes a low obstacle walkable only if the
    // span beneath it is, and the headroom filter may clear just that span.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *ground));
    // Pulls the walkable area back from walls and edges by the agent's radius, so that paths can
    // treat the agent as a point.
    Check(rcErodeWalkableArea(&context, config.walkableRadius, *ground));
    return ground;
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& ground) {
    constexpr int kMinRegionCells = 16, kMergeRegionCells = 400;
    constexpr float kMaxEdgeErrorCells = 1.3f;
    // The regions are grown from this distance field, so it has to be built first.
    Check(rcBuildDistanceField(&context, ground));
    Check(rcBuildRegions(&context, ground, 0, kMinRegionCells, kMergeRegionCells));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, ground, kMaxEdgeErrorCells, 0, *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Without contours the polygon mesh stays empty, which Bake turns into null rather than an
    // error.
    if (contours->nconts > 0) Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

}  // namespace

class NavMesh::Baked {
public:
    struct Spot {
        dtPolyRef polygon = 0;
        Vector3 point{0};
    };

    // Null when nothing can be walked on.
    static std::unique_ptr<Baked> Bake(const NavMeshSettings& settings, const std::vector<Vector3>& corners,
                                       const Bounds& bounds, std::atomic<float>* progress) {
        const rcConfig config = Configure(settings, corners, bounds);
        if (config.width <= 0 || config.height <= 0) return nullptr;
        rcContext context(false);
        const auto ground = FindGround(context, config, corners);
        *progress = 0.5f;
        const auto polygons = TracePolygons(context, *ground);
        *progress = 1;
        return polygons->npolys > 0 ? std::make_unique<Baked>(settings, *polygons) : nullptr;
    }

    Baked(const NavMeshSettings& settings, const rcPolyMesh& polygons) {
        // The default query filter skips polygons whose flags are all 0, so each gets a flag.
        const std::vector<unsigned short> flags(polygons.npolys, 1);
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        params.polyAreas = polygons.areas;
        params.polyFlags = flags.data();
        params.walkableHeight = settings.agentHeight;
        params.walkableRadius = settings.agentRadius;
        params.walkableClimb = settings.stepHeight;
        params.cs = polygons.cs;
        params.ch = polygons.ch;
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        // The ground was rounded up to the top of its cell.
        params.bmin[1] -= kCellHeight;

        unsigned char* data = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&params, &data, &size));
        // DT_TILE_FREE_DATA hands `data` over to the mesh, which frees it.
        Check(dtStatusSucceed(m_mesh.init(data, size, DT_TILE_FREE_DATA)));
        Check(dtStatusSucceed(m_query.init(&m_mesh, 4 * kMaxPathPolygons)));
    }

    // `reach` holds half extents, so a reach of 2 searches 2 units to either side along each axis.
    // Polygon 0 means that none was found.
    std::optional<Spot> Nearest(Vector3 position, Vector3 reach) const {
        Spot spot;
        m_query.findNearestPoly(&position.x, &reach.x, &m_filter, &spot.polygon, &spot.point.x);
        return spot.polygon ? std::optional(spot) : std::nullopt;
    }

    std::vector<Vector3> Path(const Spot& start, Vector3 target) const {
        // A target with no ground near it falls back to the start, so the path leads nowhere else.
        Spot end = Nearest(target, kTargetReach).value_or(start);
        dtPolyRef polygons[kMaxPathPolygons];
        int count = 0;
        m_query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &m_filter, polygons, &count,
                         kMaxPathPolygons);
        if (count == 0) return {};
        // The search ends in another polygon when the target cannot be reached or the path exceeds
        // the limit. The end then moves to that polygon's point closest to the target.
        if (polygons[count - 1] != end.polygon)
            m_query.closestPointOnPoly(polygons[count - 1], &target.x, &end.point.x, nullptr);

        // Each shared edge adds at most one corner: 3 polygons have 2 shared edges, which with the
        // start and the end make 4.
        std::vector<Vector3> corners(count + 1);
        // `count` goes in as the number of polygons and comes out as the number of corners.
        m_query.findStraightPath(&start.point.x, &end.point.x, polygons, count, &corners[0].x, nullptr, nullptr, &count,
                                 static_cast<int>(corners.size()));
        // Leaves out the start; std::min keeps the range valid if no corner came back.
        return {corners.begin() + std::min(count, 1), corners.begin() + count};
    }

private:
    // The query points to the mesh, so the mesh is declared first and destroyed last, and a Baked
    // must stay at its address.
    dtNavMesh m_mesh;
    dtNavMeshQuery m_query;
    dtQueryFilter m_filter;
};

NavMesh::NavMesh() {
    [[maybe_unused]] static const bool joined = [] {
        OnPhase(Phase::Arrivals).Add([] {
            for (NavMesh* mesh : AllMeshes()) {
                auto& build = mesh->m_build;
                if (!build.valid()) continue;
                // With stepped time get() blocks until the bake is done, so the frame of arrival
                // does not depend on the thread's speed. Otherwise this only polls.
                if (Time::IsStepped() || build.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                    mesh->Adopt(build.get());
            }
        });
        return true;
    }();
    AllMeshes().push_back(this);
}

NavMesh::~NavMesh() {
    RemoveFirst(AllMeshes(), this);
    ++g_revision;
}

void NavMesh::Build(const NavMeshSettings& settings, const std::vector<NavMeshSource>& sources, const Bounds& bounds) {
    // Letting go of a future from std::async waits for its thread, so a running bake finishes here
    // and its result is dropped.
    m_build = {};
    Adopt(Baked::Bake(settings, CollectTriangles(sources), bounds, &m_progress));
}

void NavMesh::BuildAsync(const NavMeshSettings& settings, const std::vector<NavMeshSource>& sources,
                         const Bounds& bounds) {
    m_build = {};
    // Only after the old thread has ended, since that one writes the progress too.
    m_progress = 0;
    // The triangles are collected on the calling thread, before the new one starts, so the bake
    // works on its own copy and never reads the source meshes.
    m_build = std::async(std::launch::async, &Baked::Bake, settings, CollectTriangles(sources), bounds, &m_progress);
}

void NavMesh::Adopt(std::unique_ptr<Baked> baked) {
    m_baked = std::move(baked);
    // Raised even when nothing walkable came out, so that agents on the old mesh look again.
    ++g_revision;
}

std::optional<float> NavMesh::Progress() const {
    return m_build.valid() ? std::optional(m_progress.load()) : std::nullopt;
}

int NavMesh::Revision() { return g_revision; }

std::optional<Vector3> NavMesh::Sample(Vector3 position) {
    for (const NavMesh* mesh : AllMeshes()) {
        if (!mesh->m_baked) continue;
        if (const auto spot = mesh->m_baked->Nearest(position, kAgentReach)) return spot->point;
    }
    return std::nullopt;
}

std::optional<std::vector<Vector3>> NavMesh::FindPath(Vector3 from, Vector3 to) {
    for (const NavMesh* mesh : AllMeshes()) {
        if (!mesh->m_baked) continue;
        // Searches in the same order and with the same reach as Sample. The path stays on the mesh
        // where it starts, even if the target lies on another.
        if (const auto start = mesh->m_baked->Nearest(from, kAgentReach)) return mesh->m_baked->Path(*start, to);
    }
    return std::nullopt;
}

}  // namespace brannock::engine
