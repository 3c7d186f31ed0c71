/*
 * Links transforms into a tree, converts between local and world space, and lays out rectangles
 * within their parents. World values are worked out at each call by recursing through the parents,
 * so nothing has to be refreshed when an ancestor moves. Rectangles are stored instead: a change
 * runs down from parent to child through `FollowParent` and stops where the rectangle stays the
 * same. A transform stands in its parent's child list or, as a root, in its scene's list, and
 * `Unlink` and `Link` keep that list in step with `m_parent`.
 */
#include "engine/scene/transform.h"

#include "base/reflection/type_registry.h"
#include "engine/scene/scene.h"

namespace brannock::engine {
namespace {

// An axis divided by zero gives 0 instead of infinity: (6, 4, 2) by (2, 0, 1) is (3, 0, 2).
Vector3 DivideOrZero(Vector3 dividend, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis) dividend[axis] = divisor[axis] == 0 ? 0 : dividend[axis] / divisor[axis];
    return dividend;
}

// Siblings may share a name. For "A/B", when the first A has no B, the search goes on with the
// next A. An empty path, also left by a trailing "/", gives the starting transform.
Ref<Transform> FindBelow(Transform& from, std::string_view path) {
    if (path.empty()) return from;
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(path.size(), name.size() + 1));
    for (const Ref<Transform>& child : from.Children()) {
        if (child->Name() != name) continue;
        if (Ref<Transform> found = FindBelow(*child, rest)) return found;
    }
    return nullptr;
}

}  // namespace

void Transform::SetParent(const Ref<Transform>& given, bool worldPositionStays) {
    // Held by value, since `given` may refer to a stored reference that changes during the call.
    const Ref<Transform> parent = given, former = m_parent;
    if (parent == former) return;
    // `IsChildOf` counts the transform itself. A loop in the tree would leave every climb to the
    // root without an end.
    if (!parent.IsNull() && parent->IsChildOf(*this)) {
        throw Error(ErrorKind::InvalidOperation, "'" + Name() + "' cannot become a child of itself.");
    }
    SceneObject& object = GetSceneObject();
    // World values depend on the old parent, so they are read before unlinking.
    const Vector3 position = Position(), scale = LossyScale();
    const Quaternion rotation = Rotation();

    // Read through the old root: an object that leaves its parent becomes a root of the same
    // scene. The order below matters, as `Unlink` needs the old stored scene and `Link` the new
    // one.
    const Ref<Scene> scene = object.GetScene();
    Unlink();
    object.SetScene(parent ? nullptr : scene);
    Link(parent);

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. When the world position
        // does not stay, the local values are kept and the object moves along with its new parent.
        SetLocalScale(parent ? DivideOrZero(scale, parent->LossyScale()) : scale);
    }
    for (const Ref<Behaviour>& behaviour : object.GetComponentsInChildren<Behaviour>()) {
        // Activity is not refreshed yet, so the notice goes to behaviours that were active under
        // the former parent.
        if (behaviour && behaviour->IsActiveAndEnabled()) Guarded([&] { behaviour->OnParentChanged(); });
    }
    object.RefreshActivity();
    TellChildrenChanged(former);
    TellChildrenChanged(parent);
}

void Transform::TellChildrenChanged(const Ref<Transform>& parent) {
    if (parent) parent->GetSceneObject().Tell(&Behaviour::OnChildrenChanged);
}

// A child uses its parent's list and a root its scene's. The root of a template or of a detached
// tree has none, so callers must expect null.
TransformList* Transform::Siblings() const {
    if (m_parent) return &m_parent->m_children;
    const Ref<Scene>& scene = GetSceneObject().StoredScene();
    return scene ? &scene->m_roots : nullptr;
}

void Transform::Unlink() {
    // From the back, where short-lived objects are.
    if (TransformList* siblings = Siblings()) {
        const std::span items = siblings->View();
        // `base()` points one past the match, hence the 1. For b in {a, b, c} it points at index
        // 2, and index 1 is erased. The transform must be in the list.
        siblings->Erase(std::find(items.rbegin(), items.rend(), this).base() - 1 - items.begin());
    }
    // A root's stored scene remains, and the caller replaces it.
    m_parent = nullptr;
}

void Transform::Link(const Ref<Transform>& parent) {
    // The transform must have been unlinked, or it would stand in two lists. It becomes the last
    // sibling.
    m_parent = parent;
    if (TransformList* siblings = Siblings()) siblings->Append(this);
    FollowParent();
}

Transform& Transform::Root() { return m_parent ? m_parent->Root() : *this; }

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsChildOf(ancestor));
}

// Each ".." settles the path before it, so that no path recurses deeper than the hierarchy.
Ref<Transform> Transform::Find(std::string_view path) {
    // For "A/../B", the ".." first looks up "A/", steps back to its parent and settles five
    // characters, and the last line then finds "B". So A must exist, and a ".." above the root
    // gives null.
    Ref<Transform> at = this;
    size_t settled = 0;
    for (size_t start = 0, end = 0; start < path.size(); start = end + 1) {
        end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) != "..") continue;

        at = FindBelow(*at, path.substr(settled, start - settled));
        if (!at || !at->m_parent) return nullptr;
        at = at->m_parent;
        settled = std::min(end + 1, path.size());
    }
    return FindBelow(*at, path.substr(settled));
}

int Transform::SiblingIndex() const {
    const TransformList* siblings = Siblings();
    if (!siblings) return 0;
    const std::span items = siblings->View();
    const auto found = std::find(items.begin(), items.end(), this);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void Transform::SetSiblingIndex(int index) {
    TransformList* siblings = Siblings();
    if (!siblings) return;
    const int from = SiblingIndex(), count = static_cast<int>(siblings->Size());
    // An index out of range, negative ones included, means the last place.
    const int to = index < 0 || index >= count ? count - 1 : index;
    if (from == to) return;

    const auto first = siblings->View().begin();
    // Those between shift by one. In {a, b, c, d}, moving 0 to 2 gives {b, c, a, d}, and moving 3
    // to 1 gives {a, d, b, c}.
    from < to ? std::rotate(first + from, first + from + 1, first + to + 1)
              : std::rotate(first + to, first + from, first + from + 1);
    TellChildrenChanged(m_parent);
}

Vector3 Transform::Position() const { return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition; }

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const { return m_parent ? m_parent->Rotation() * LocalRotation() : LocalRotation(); }

void Transform::SetRotation(Quaternion rotation) {
    // The conjugate is the inverse for unit quaternions only, so rotations must stay normalised.
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

// Multiplied axis by axis without regard to rotation, so it is inexact when a rotated child has an
// unevenly scaled parent.
Vector3 Transform::LossyScale() const { return m_parent ? m_parent->LossyScale() * LocalScale() : LocalScale(); }

Matrix4 Transform::LocalToWorld() const {
    const Pose& pose = GetPose();
    Matrix4 local = glm::mat4_cast(pose.rotation);
    // Scaling the columns applies the scale before the rotation, the same order as in
    // `TransformPoint`.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= pose.scale[axis];
    local[3] = Vector4(m_localPosition, 1);
    return m_parent ? m_parent->LocalToWorld() * local : local;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Pose& pose = GetPose();
    const Vector3 inParent = m_localPosition + pose.rotation * (local * pose.scale);
    return m_parent ? m_parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the outermost ancestor first. With position 1 and scale 2, local 3 goes to 7, and (7
    // - 1) / 2 gives 3 again. A coordinate on an axis with zero scale is lost and comes back as 0.
    const Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    const Pose& pose = GetPose();
    return DivideOrZero(glm::conjugate(pose.rotation) * (inParent - m_localPosition), pose.scale);
}

void Transform::CopyPlacement(const Transform& other) {
    SetLocalPosition(other.m_localPosition);
    // A missing pose is copied as missing, so the copy allocates none.
    m_pose = other.m_pose ? std::make_unique<Pose>(*other.m_pose) : nullptr;
}

void Transform::TellChildrenToFollow() {
    // The list is viewed anew at each step, because following can call `OnRectChanged`, and a
    // behaviour may then add or remove children.
    for (size_t i = 0; i < m_children.Size(); ++i) m_children.View()[i]->FollowParent();
}

// The owner relies on slot 0 being filled, so `SceneObject` ends a transform through `Finish` and
// not through this.
void Transform::DestroyNow() { Log::Error("The transform of '{}' can only be destroyed with its object.", Name()); }

void RectTransform::Change(Vector2& field, Vector2 value) {
    field = value;
    // In a parent 200 wide, anchors at 0.25 and 0.75 with a size delta of 10 give 110. With the
    // pivot at 0.5 the rectangle starts at -55, as it is measured from the pivot.
    const Vector2 size = m_parentRect.Size() * (AnchorMax() - AnchorMin()) + SizeDelta();
    const Rect rect{-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y};
    Transform::SetLocalPosition({AnchorPoint() + AnchoredPosition(), LocalPosition().z});
    // The new rectangle is stored before the children are told, since they read it. A mere move
    // ends here: children are placed relative to this transform.
    if (std::exchange(m_rect, rect) == rect) return;

    TellChildrenToFollow();
    GetSceneObject().Tell(&Behaviour::OnRectChanged);
}

void RectTransform::FollowParent() {
    const Ref<RectTransform> parent = Parent().As<RectTransform>();
    m_parentRect = parent ? parent->m_rect : Rect();
    // Setting the size delta to its own value works out the rectangle and position again from the
    // new parent rectangle.
    SetSizeDelta(SizeDelta());
}

Vector2 RectTransform::AnchorPoint() const {
    // The pivot picks the point between the anchors. In a parent from -100 to 100, anchors 0 and 1
    // with the pivot at 0.5 give 0.
    return m_parentRect.Min() + m_parentRect.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot());
}

void RectTransform::SetLocalPosition(Vector3 position) {
    Transform::SetLocalPosition(position);
    // Keeps the layout in step. Otherwise the next change of the rectangle would put the object
    // back at its old anchored position.
    m_layout.anchoredPosition = Vector2(position) - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    m_layout.anchoredPosition = position;
    Transform::SetLocalPosition({AnchorPoint() + position, LocalPosition().z});
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    // Needed for z alone, since x and y are replaced by the next line.
    Transform::SetLocalPosition(position);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // Stored first, because setting the size delta places the object by it. Offsets of 10 and -10
    // with the pivot at 0.5 give position 0 and delta -20, a margin of 10 on either side.
    m_layout.anchoredPosition = min + (max - min) * Pivot();
    SetSizeDelta(max - min);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = SizeDelta();
    // The size formula solved for the delta: a size of 150 in a parent of 200 with anchors 0 and
    // 0.5 needs 150 - 100 = 50.
    delta[i] = size - m_parentRect.Size()[i] * (AnchorMax()[i] - AnchorMin()[i]);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = m_rect.Min(), max = m_rect.Max();
    // Clockwise from the minimum corner when y points up.
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

void RectTransform::CopyPlacement(const Transform& other) {
    Transform::CopyPlacement(other);
    // From another rectangle the layout is taken over, so under a parent of another size the
    // anchors hold and the local position may differ.
    if (const auto* rect = dynamic_cast<const RectTransform*>(&other)) m_layout = rect->m_layout;
    FollowParent();
}

void DescribeTransforms(TypeRegistry& types) {
    // Case matters in these names: "position" is local but "Position" is in world space, and
    // "rotation" holds Euler angles while "Rotation" is a quaternion.
    types.Class<Transform, Component>("Transform")
        .Field("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Field("rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Field("scale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Property("Position", &Transform::Position, &Transform::SetPosition)
        .Property("Rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("EulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
        .Property("LocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("LocalRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("LocalEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("LocalScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Property("Parent", &Transform::Parent)
        .Property("ChildCount", &Transform::ChildCount)
        .Method("SetParent", &Transform::SetParent, {"parent", "worldPositionStays"}, {true})
        .Method("GetChild", &Transform::GetChild, {"index"})
        .Method("Find", &Transform::Find, {"path"});
    types.Class<RectTransform, Transform>("RectTransform")
        .Field("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Field("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Field("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Field("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
        .Field("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
        .Property("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("Rect", &RectTransform::GetRect);
}

}  // namespace brannock::engine
