// An object's place in the hierarchy and in space.
#pragma once

#include <memory>

#include "base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/transform_list.h"

namespace brannock::engine {

class Transform : public Component {
public:
    const Ref<Transform>& Parent() const { return m_parent; }
    // Null makes it a root of its scene. A parent among its own descendants is an error.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    Transform& Root();
    // True for the transform itself, too.
    bool IsChildOf(const Transform& ancestor) const;

    // Walk a copy where the walk may change the list.
    std::span<const Ref<Transform>> Children() const { return m_children.View(); }
    std::vector<Ref<Transform>> CopyChildren() const { return {Children().begin(), Children().end()}; }
    int ChildCount() const { return static_cast<int>(m_children.Size()); }
    Transform& GetChild(int index) const { return *Children()[CheckIndex(index, m_children.Size())]; }
    // Names joined by "/"; ".." is the parent, and "" this one. Inactive children are found too.
    Ref<Transform> Find(std::string_view path);

    int SiblingIndex() const;
    // An index out of range means the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    Vector3 LocalPosition() const { return m_localPosition; }
    virtual void SetLocalPosition(Vector3 position) { m_localPosition = position; }
    Quaternion LocalRotation() const { return GetPose().rotation; }
    void SetLocalRotation(Quaternion rotation) { OwnPose().rotation = glm::normalize(rotation); }
    Vector3 LocalEulerAngles() const { return ToEuler(LocalRotation()); }
    void SetLocalEulerAngles(Vector3 degrees) { OwnPose().rotation = FromEuler(degrees); }
    Vector3 LocalScale() const { return GetPose().scale; }
    void SetLocalScale(Vector3 scale) { OwnPose().scale = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    // The product of the scales above, which is the world scale unless a rotation skews it.
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vector3 point) { SetRotation(LookRotation(point - Position())); }

    Matrix4 LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    // An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Takes the other's local position, rotation and scale, and its anchors if both have them.
    virtual void CopyPlacement(const Transform& other);

protected:
    // The parent, or its rectangle, changed.
    virtual void FollowParent() {}
    void TellChildrenToFollow();
    void DestroyNow() override;

private:
    friend class SceneObject;

    // The parent's children, or the scene's roots. Null for the root of a template.
    TransformList* Siblings() const;
    static void TellChildrenChanged(const Ref<Transform>& parent);
    void Unlink();
    void Link(const Ref<Transform>& parent);

    // `m_localRotation` and `m_localScale`, which most transforms never set: a house has thousands of transforms.
    struct Pose {
        Quaternion rotation;
        Vector3 scale{1};
    };
    const Pose& GetPose() const {
        static const Pose unset;
        return m_pose ? *m_pose : unset;
    }
    Pose& OwnPose() {
        if (!m_pose) m_pose = std::make_unique<Pose>();
        return *m_pose;
    }

    Ref<Transform> m_parent;
    // The position takes the bytes that the list leaves after its count.
    [[no_unique_address]] TransformList m_children;
    Vector3 m_localPosition{0};
    std::unique_ptr<Pose> m_pose;
};

// A rectangle anchored in its parent's. Anchors, pivot, offsets, size and local position always agree.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 AnchorMin() const { return m_layout.anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Change(m_layout.anchorMin, anchor); }
    Vector2 AnchorMax() const { return m_layout.anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Change(m_layout.anchorMax, anchor); }
    Vector2 Pivot() const { return m_layout.pivot; }
    void SetPivot(Vector2 pivot) { Change(m_layout.pivot, pivot); }
    Vector2 SizeDelta() const { return m_layout.sizeDelta; }
    void SetSizeDelta(Vector2 size) { Change(m_layout.sizeDelta, size); }
    Vector2 AnchoredPosition() const { return m_layout.anchoredPosition; }
    // The rectangle does not depend on it: only the local position follows.
    void SetAnchoredPosition(Vector2 position);
    Vector3 AnchoredPosition3D() const { return {AnchoredPosition(), LocalPosition().z}; }
    void SetAnchoredPosition3D(Vector3 position);

    Vector2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In its own space, where the pivot is the origin.
    const Rect& GetRect() const { return m_rect; }
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    void SetLocalPosition(Vector3 position) override;
    void CopyPlacement(const Transform& other) override;

protected:
    void FollowParent() override;

private:
    void Change(Vector2& field, Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max);
    Vector2 AnchorPoint() const;

    struct {
        Vector2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{100}, anchoredPosition{0};
    } m_layout;
    Rect m_rect{-50, -50, 100, 100};
    Rect m_parentRect;
};

void DescribeTransforms(TypeRegistry& types);

}  // namespace brannock::engine
