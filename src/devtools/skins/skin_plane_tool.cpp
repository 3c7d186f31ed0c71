/*
 * Casts the four corners of a square along a viewing line onto a plane, and reports the width,
 * height, skew and rotation of the resulting figure. A key press seen in `Update` runs `test`,
 * which projects each corner with `CalPlaneLineIntersectPoint` and puts a marker there. The
 * markers stay as children of the plane's object, so later presses move them instead of adding
 * more.
 */
#include "devtools/skins/skin_plane_tool.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "devtools/skins/designer_support.h"
#include "engine/input/input.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"

namespace brannock::devtools {
namespace {

constexpr float kParallel = 0.001f, kMarkerScale = 0.2f;

// One unit across.
Ref<engine::Mesh> MakeSphere() {
    constexpr int kSteps = 12;
    const auto mesh = MakeRef<engine::Mesh>();
    for (int ring = 0; ring <= kSteps; ++ring) {
        for (int step = 0; step < kSteps; ++step) {
            mesh->vertices.push_back(FromEuler({180.f * ring / kSteps, 360.f * step / kSteps, 0}) * kUp / 2.f);
            // The modulo closes each ring: for ring 2 and step 11, `here` is 35 and `next` is 24,
            // the ring's first vertex.
            const int here = ring * kSteps + step, next = ring * kSteps + (step + 1) % kSteps;
            // The last ring has no ring after it to join to, so it adds vertices but no triangles.
            if (ring < kSteps)
                mesh->triangles.insert(mesh->triangles.end(),
                                       {here, here + kSteps, next, next, here + kSteps, next + kSteps});
        }
    }
    return mesh;
}

// Two decimals, with a comma before each group of three whole digits.
std::string Grouped(float number) {
    std::string text = TwoDecimals(number);
    const size_t first = text.front() == '-' ? 1 : 0;
    // Works backwards from the point, so the places still to be visited do not shift.
    // "-1234567.00" becomes "-1234,567.00" and then "-1,234,567.00"; counting from `first` keeps a
    // comma from following the minus sign.
    for (size_t at = text.find('.'); at > first + 3;) text.insert(at -= 3, 1, ',');
    return text;
}

// Without a sign, from 0 to 180. The vectors need not be of unit length, and `atan2` stays
// accurate near both ends, where an arc cosine does not.
float DegreesBetween(Vector3 a, Vector3 b) {
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

}  // namespace

Vector3 FunitureSkinRotateTool::CalPlaneLineIntersectPoint(Vector3 through) const {
    const Vector3 normal = GetTransform().Forward(), direction = line->Forward();
    const float slope = glm::dot(normal, direction);
    if (std::abs(slope) < kParallel) return Vector3(-std::numeric_limits<float>::infinity());
    // Solves for the distance along the line at which the offset from the plane is zero. With the
    // plane at the origin facing z, a line along z through (1, 2, -5) has slope 1 and distance 5,
    // and so meets it at (1, 2, 0).
    return through + direction * (glm::dot(normal, GetTransform().Position() - through) / slope);
}

void FunitureSkinRotateTool::Update() {
    if (engine::Input::KeyWentDown("A")) test();
}

// Must be asked for in ascending order from 0, since a new sphere is appended as the last child
// and found again by its index. Children that the object already has are taken as markers. The
// scales 0.2, 0.4, 0.6 and 0.8 tell the corners apart.
engine::Transform& FunitureSkinRotateTool::Marker(int index) {
    if (index < GetTransform().ChildCount()) return GetTransform().GetChild(index);
    const auto sphere = engine::SceneObject::Create("Sphere");
    sphere->AddComponent<engine::MeshFilter>()->SetSharedMesh(MakeSphere());
    sphere->AddComponent<engine::MeshRenderer>();
    sphere->GetTransform().SetLocalScale(Vector3(kMarkerScale * static_cast<float>(index + 1)));
    sphere->GetTransform().SetParent(GetTransform());
    return sphere->GetTransform();
}

void FunitureSkinRotateTool::test() {
    // Clockwise from the top left.
    const Vector3 right = point->Right(), up = point->Up();
    Vector3 corners[] = {up - right, up + right, right - up, -right - up};
    // Each entry starts as an offset from the centre and is overwritten with the projected point.
    for (int i = 0; i < 4; ++i)
        Marker(i).SetPosition(corners[i] = CalPlaneLineIntersectPoint(point->Position() + corners[i]));

    const Ref<engine::SceneObject> output = engine::Scenes::Find("Canvas/bg/Text");
    if (!output) return Log::Error("未找到输出text");
    const engine::Transform& plane = GetTransform();
    const Vector3 top = corners[1] - corners[0], side = corners[0] - corners[3];
    // The square is two units across, so halving makes an undistorted one 100 %. The height is the
    // parallelogram's area over its base, that is, the distance between the top and bottom edges
    // and not the length of the slanted side.
    const float width = glm::length(top) / 2, height = glm::length(glm::cross(top, side)) / glm::length(top) / 2;
    const float skew = DegreesBetween(side, corners[2] - corners[3]) - 90;
    // `DegreesBetween` has no sign, so the side to which the top edge turns from the plane's right
    // axis supplies it.
    const float sign = glm::dot(glm::cross(plane.Right(), top), plane.Forward()) > 0 ? -1 : 1;
    const std::string text = fmt::format("w={} %   h={} %  H={}  R={}", Grouped(width * 100), Grouped(height * 100),
                                         Grouped(skew), Grouped(sign * DegreesBetween(top, plane.Right())));
    output->GetComponent<engine::TextGraphic>()->SetText(text);
    Log::Info(text);
}

void DescribeSkinPlaneTool(TypeRegistry& types) {
    types.NativeClass<FunitureSkinRotateTool, engine::Behaviour>("FunitureSkinRotateTool")
        .Field("line", &FunitureSkinRotateTool::line)
        .Field("point", &FunitureSkinRotateTool::point);
}

}  // namespace brannock::devtools
