// A small 2D skeleton: slots that show regions of one picture, skins that swap them, and animations that move them.
#pragma once

#include "base/ordered_map.h"
#include "engine/animation/curve.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace brannock::engine {

// In pixels, around the middle of its region, and within its parent slot if it names an earlier one.
struct SkeletonSlot {
    std::string parent;
    Rect region;
    Vector2 position{0}, scale{1};
    float rotation = 0;
    Color color;
};

struct SlotTrack {
    enum class Property { Position, Rotation, Scale, Color };

    std::string slot;
    Property property = Property::Position;
    Track track;
};

struct SkeletonEvent {
    float time = 0;
    std::string name;
};

struct SkeletonMotion {
    float duration = 0;
    std::vector<SlotTrack> tracks;
    std::vector<SkeletonEvent> events;
};

class SkeletonData : public Asset {
public:
    // Without one, slots are rectangles of their colour.
    Ref<Texture> texture;
    Vector2 size{100};
    // From the back.
    OrderedMap<std::string, SkeletonSlot> slots;
    // For each skin, the regions that it changes. "default" changes none.
    OrderedMap<std::string, OrderedMap<std::string, Rect>> skins;
    // Regions that any slot can be told to show.
    OrderedMap<std::string, Rect> attachments;
    OrderedMap<std::string, SkeletonMotion> animations;
};

// One run of an animation on a track.
struct TrackEntry : Object {
    std::string animationName;
    int trackIndex = 0;
    bool loop = false;
    float time = 0;
    // Once it is mixed out: the seconds that this takes, and those that are left.
    float mixDuration = 0, mixLeft = 0;
};

// The state of one skeleton, in a canvas or in the world. Higher tracks override lower ones.
class Skeleton {
public:
    const Ref<SkeletonData>& Data() const { return m_data; }
    // Takes effect at the next `Initialize`.
    void SetData(const Ref<SkeletonData>& data) { m_data = data; }
    // Takes the data and the initial skin, empties the tracks and starts the starting animation; unless it has been
    // done, and `overwrite` is not set. Listeners stay.
    void Initialize(bool overwrite);
    // Whether it has been initialised with data.
    bool IsValid() const { return !m_shown.IsNull(); }

    const SkeletonMotion* FindAnimation(const std::string& name) const;
    // An unknown animation or skin is an error.
    Ref<TrackEntry> SetAnimation(int trackIndex, const std::string& name, bool loop);
    void SetSkin(const std::string& name);
    // Fades the track back to the set-up pose.
    void SetEmptyAnimation(int trackIndex, float mixDuration);
    void ClearTracks();
    // Null for an empty track, and for one that is fading out.
    Ref<TrackEntry> GetCurrent(int trackIndex) const;

    // These change a slot's set-up until the next `Initialize`; an unknown slot or attachment is an error. Without an
    // attachment the slot shows nothing.
    void SetAttachment(const std::string& slot, const OptionalText& attachment);
    Color SlotColor(const std::string& slot);
    void SetSlotColor(const std::string& slot, Color color);
    // Undoes the changes above.
    void SetSlotsToSetupPose();
    // Poses the skeleton from its tracks now, in place of at the next draw.
    void Apply() { m_owner.SetGeometryDirty(); }

    std::string initialSkinName, startingAnimation;
    bool startingLoop = true;
    float timeScale = 1;

    Event<void(TrackEntry&)> started;
    // At the end of every loop.
    Event<void(TrackEntry&)> completed;
    Event<void(TrackEntry&, const std::string&)> eventRaised;

protected:
    explicit Skeleton(Drawable& owner) : m_owner(owner) {}
    ~Skeleton() = default;

    void Advance(float seconds);
    void BuildPose(Geometry& geometry, Color tint, float unitsPerPixel) const;
    void DropListeners();

private:
    void Advance(TrackEntry& entry, float seconds);
    const SkeletonSlot& SetUpOf(const std::string& slot);
    SkeletonSlot Pose(const std::string& name, SkeletonSlot slot) const;

    Drawable& m_owner;
    Ref<SkeletonData> m_data, m_shown;
    std::string m_skin;
    OrderedMap<std::string, Rect> m_slotRegions;
    OrderedMap<std::string, Color> m_slotColors;
    std::array<Ref<TrackEntry>, 8> m_tracks;
};

class SkeletonGraphic : public Graphic, public Skeleton {
public:
    SkeletonGraphic() : Skeleton(static_cast<Drawable&>(*this)) {}

    // Sizes the rectangle to the data's size.
    void SetNativeSize();

private:
    void Awake() override { Initialize(false); }
    void Animate() override;
    void BuildGeometry(Geometry& geometry) override { BuildPose(geometry, GetColor(), 1); }
    void DropReferences() override { DropListeners(); }
};

// A hundred pixels are one unit.
class SkeletonAnimation : public Renderer, public Skeleton {
public:
    SkeletonAnimation() : Skeleton(static_cast<Drawable&>(*this)) {}

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Restyle(m_color, color); }

private:
    void Awake() override { Initialize(false); }
    void Animate() override;
    void BuildGeometry(Geometry& geometry) override { BuildPose(geometry, m_color, 1 / Sprite::kDefaultPixelsPerUnit); }
    void DropReferences() override { DropListeners(); }

    Color m_color;
};

// Calls one callback for each animation name whenever the skeleton beside it completes that animation.
class SkeletonCompletionListener : public Behaviour {
public:
    // Only the first callback given for a name is kept.
    void Register(const std::string& animationName, const Delegate<void(TrackEntry&)>& callback);

private:
    void OnCompleted(TrackEntry& entry);
    void DropReferences() override { m_callbacks.Clear(); }

    OrderedMap<std::string, Delegate<void(TrackEntry&)>> m_callbacks;
};

void DescribeSkeletons(TypeRegistry& types);

}  // namespace brannock::engine
