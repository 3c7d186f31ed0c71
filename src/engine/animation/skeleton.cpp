/*
 * Plays the animations of a 2D skeleton and turns its slots into quads. `Initialize` takes the
 * data into `m_shown`, which everything but `SetData` and `Data` then works from. Each frame the
 * owner's `Animate` calls `Advance`, which moves the track entries on, raises their events and
 * marks the owner dirty; the pose itself is worked out only in `BuildPose`, when the owner builds
 * its geometry. Listeners run in the middle of `Advance` and may change tracks or data, so that
 * code holds its own references and checks again before each call.
 */
#include "engine/animation/skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"

namespace brannock::engine {
namespace {

// `SetSkin` accepts this name even when the data has no such skin; `Pose` then finds none and
// keeps the set-up regions.
constexpr std::string_view kDefaultSkin = "default";

void ApplyTrack(const SlotTrack& track, float time, float weight, SkeletonSlot& slot) {
    // Mixes from what the slot has so far, so a track covers the ones applied before it. With a
    // rotation of 10, a sample of 50 and a weight of 0.25 the result is 20. `from` also goes into
    // the sample, so numbers that the keys leave out do not change.
    const auto mix = [&](Vector4 from) { return LerpUnclamped(from, track.track.Sample(time, from), weight); };
    switch (track.property) {
        case SlotTrack::Property::Position: slot.position = mix({slot.position, 0, 0}); break;
        // The rotation fills all four numbers, but only x is read back.
        case SlotTrack::Property::Rotation: slot.rotation = mix(Vector4(slot.rotation)).x; break;
        case SlotTrack::Property::Scale: slot.scale = mix({slot.scale, 0, 0}); break;
        case SlotTrack::Property::Color:
            const Vector4 color = mix({slot.color.r, slot.color.g, slot.color.b, slot.color.a});
            slot.color = {color.x, color.y, color.z, color.w};
    }
}

// `Skeleton` is no object by itself, so each of its two users describes its members.
template <class T>
void DescribeUser(TypeBuilder<T> user) {
    using Text = const std::string&;
    const auto data = [](T& self) { return self.Data(); };
    const auto setData = [](T& self, const Ref<SkeletonData>& value) { self.SetData(value); };
    // Setting these fields only stores values for the next `Initialize`. The method "SetSkin", by
    // contrast, changes the skin that is shown at once.
    user.Field("data", data, setData)
        .Field(
            "skin", [](T& self) { return self.initialSkinName; },
            [](T& self, Text name) { self.initialSkinName = name; })
        .Field(
            "animation", [](T& self) { return self.startingAnimation; },
            [](T& self, Text name) { self.startingAnimation = name; })
        .Field(
            "loop", [](T& self) { return self.startingLoop; }, [](T& self, bool loop) { self.startingLoop = loop; })
        .Property("Data", data, setData)
        .Property(
            "TimeScale", [](T& self) { return self.timeScale; }, [](T& self, float scale) { self.timeScale = scale; })
        .Method("Initialize", [](T& self, bool overwrite) { self.Initialize(overwrite); }, {"overwrite"})
        .Method("SetSkin", [](T& self, Text name) { self.SetSkin(name); }, {"name"})
        .Method("SetAnimation",
                [](T& self, int track, Text name, bool loop) { return self.SetAnimation(track, name, loop); },
                {"track", "name", "loop"});
}

void DescribeData(TypeRegistry& types) {
    using Property = SlotTrack::Property;
    types.NativeEnum<Property>("SlotProperty", {{"Position", Property::Position},
                                                {"Rotation", Property::Rotation},
                                                {"Scale", Property::Scale},
                                                {"Color", Property::Color}});
    types.NativeClass<SkeletonSlot>("SkeletonSlot")
        .Field("parent", &SkeletonSlot::parent)
        .Field("region", &SkeletonSlot::region)
        .Field("position", &SkeletonSlot::position)
        .Field("scale", &SkeletonSlot::scale)
        .Field("rotation", &SkeletonSlot::rotation)
        .Field("color", &SkeletonSlot::color);
    // `WithTrack` puts the keys and the ease directly among the slot track's fields, so the
    // `Track` inside does not appear as an object of its own.
    WithTrack(types.NativeClass<SlotTrack>("SlotTrack"))
        .Field("slot", &SlotTrack::slot)
        .Field("property", &SlotTrack::property);
    types.NativeClass<SkeletonEvent>("SkeletonEvent")
        .Field("time", &SkeletonEvent::time)
        .Field("name", &SkeletonEvent::name);
    types.NativeClass<SkeletonMotion>("SkeletonMotion")
        .Field("duration", &SkeletonMotion::duration)
        .Field("tracks", &SkeletonMotion::tracks)
        .Field("events", &SkeletonMotion::events);
    types.Class<SkeletonData, Asset>("SkeletonData")
        .Field("texture", &SkeletonData::texture)
        .Field("size", &SkeletonData::size)
        .Field("slots", &SkeletonData::slots)
        .Field("attachments", &SkeletonData::attachments)
        .Field("skins", &SkeletonData::skins)
        .Field("animations", &SkeletonData::animations);
}

}  // namespace

void Skeleton::Initialize(bool overwrite) {
    if (IsValid() && !overwrite) return;
    // Must come before the starting animation is set: `SetAnimation` calls `Initialize(false)`,
    // which returns at once only because `m_shown` is filled.
    m_shown = m_data;
    m_skin = initialSkinName;
    m_slotRegions.Clear();
    m_slotColors.Clear();
    ClearTracks();
    // Looking it up first means that a starting animation missing from the data is passed over,
    // where `SetAnimation` would throw.
    if (FindAnimation(startingAnimation)) SetAnimation(0, startingAnimation, startingLoop);
}

const SkeletonMotion* Skeleton::FindAnimation(const std::string& name) const {
    // Before the first `Initialize` the lookup falls back to the data that has been set, so
    // animations can be asked for early.
    const Ref<SkeletonData>& data = m_shown ? m_shown : m_data;
    return data ? data->animations.Find(name) : nullptr;
}

Ref<TrackEntry> Skeleton::SetAnimation(int trackIndex, const std::string& name, bool loop) {
    Initialize(false);
    if (!m_shown->animations.Contains(name))
        throw Error(ErrorKind::Argument, "The skeleton has no animation '" + name + "'.");
    // Whatever ran on this track is replaced without a fade and without `completed`. The local
    // reference keeps the new entry valid for the return, even if a listener of `started` replaces
    // it in turn.
    const Ref<TrackEntry> entry = At(m_tracks, trackIndex) = MakeRef<TrackEntry>();
    entry->animationName = name;
    entry->trackIndex = trackIndex;
    entry->loop = loop;
    m_owner.SetGeometryDirty();
    // Raised last, so that listeners find the entry filled in and already current on its track.
    RaiseGuarded(started, *entry);
    return entry;
}

void Skeleton::SetSkin(const std::string& name) {
    Initialize(false);
    if (!m_shown->skins.Contains(name) && name != kDefaultSkin)
        throw Error(ErrorKind::Argument, "The skeleton has no skin '" + name + "'.");
    // Attachments set for single slots stay in force, as `Pose` applies them after the skin.
    m_skin = name;
    m_owner.SetGeometryDirty();
}

void Skeleton::SetEmptyAnimation(int trackIndex, float mixDuration) {
    Ref<TrackEntry>& entry = At(m_tracks, trackIndex);
    if (entry && mixDuration > 0) {
        // The entry stays on its track as the pose to fade from. A `mixDuration` other than 0 is
        // what marks it as fading: `GetCurrent` then hides it and `Advance` stops its clock.
        entry->mixDuration = entry->mixLeft = mixDuration;
    } else {
        entry = nullptr;
    }
    m_owner.SetGeometryDirty();
}

void Skeleton::ClearTracks() {
    m_tracks = {};
    m_owner.SetGeometryDirty();
}

Ref<TrackEntry> Skeleton::GetCurrent(int trackIndex) const {
    const bool isPlaying = trackIndex >= 0 && trackIndex < std::ssize(m_tracks) && m_tracks[trackIndex] &&
                           m_tracks[trackIndex]->mixDuration == 0;
    return isPlaying ? m_tracks[trackIndex] : nullptr;
}

void Skeleton::Advance(float seconds) {
    for (Ref<TrackEntry>& track : m_tracks) {
        // A listener may empty or replace the track during the call below, so the loop keeps its
        // own reference to the entry.
        const Ref<TrackEntry> entry = track;
        if (!entry) continue;
        if (entry->mixDuration == 0) {
            Advance(*entry, seconds * timeScale);
        } else {
            // The fade runs in real seconds, without `timeScale`, while the entry's time stands
            // still and no events are raised.
            if ((entry->mixLeft -= seconds) <= 0) track = nullptr;
            m_owner.SetGeometryDirty();
        }
    }
}

void Skeleton::Advance(TrackEntry& entry, float seconds) {
    const Ref<SkeletonData> data = m_shown;  // A listener may replace it.
    const SkeletonMotion& motion = data->animations.At(entry.animationName);
    // The time has already moved on when listeners run. It is never wrapped here, even in a loop;
    // `Pose` wraps its own copy.
    const float from = std::exchange(entry.time, entry.time + seconds);
    // Tests the time before the step, so the step that crosses the end is still drawn. With a
    // duration of 1, going from 0.9 to 1.1 redraws, and the steps after it do not.
    if (entry.loop || from <= motion.duration) m_owner.SetGeometryDirty();

    // One long step can pass a mark several times: in a loop of 1 s, going from 0.5 to 2.5 passes
    // a mark at 0.25 twice. The track is checked before each call, so once a listener replaces the
    // entry or fades it out, the rest are not raised.
    const auto atEachPass = [&](float mark, auto&& raise) {
        for (int n = TimesPassed(mark, from, entry.time, motion.duration, entry.loop);
             n > 0 && GetCurrent(entry.trackIndex) == &entry; --n)
            raise();
    };
    for (const SkeletonEvent& event : motion.events)
        atEachPass(event.time, [&] { RaiseGuarded(eventRaised, entry, event.name); });
    // Completion is a mark at the very end and comes after the events of the same step.
    atEachPass(motion.duration, [&] { RaiseGuarded(completed, entry); });
}

// The setters call this for its effects alone. It rejects unknown slots, and it initialises first,
// because a later first `Initialize` would wipe the overrides they are about to store.
const SkeletonSlot& Skeleton::SetUpOf(const std::string& slot) {
    Initialize(false);
    return m_shown->slots.At(slot);
}

void Skeleton::SetAttachment(const std::string& slot, const OptionalText& attachment) {
    SetUpOf(slot);
    // No attachment is stored as an empty region, not as a missing entry, because `Pose` would
    // read a missing one as "keep the skin's region". An unknown attachment fails before anything
    // is stored.
    m_slotRegions.Set(slot, attachment ? m_shown->attachments.At(*attachment) : Rect());
    m_owner.SetGeometryDirty();
}

void Skeleton::SetSlotsToSetupPose() {
    m_slotRegions.Clear();
    m_slotColors.Clear();
    m_owner.SetGeometryDirty();
}

// Gives the override or the set-up colour, without what the animations make of it. `SetUpOf` runs
// before the lookup, as its argument, so an unknown slot fails here too.
Color Skeleton::SlotColor(const std::string& slot) { return m_slotColors.ValueOr(slot, SetUpOf(slot).color); }

void Skeleton::SetSlotColor(const std::string& slot, Color color) {
    SetUpOf(slot);
    m_slotColors.Set(slot, color);
    m_owner.SetGeometryDirty();
}

// `slot` comes in as a copy of the set-up and is changed in layers: the skin, the overrides, then
// the tracks from the lowest up. Each layer wins over those before it, so an animated colour
// covers one from `SetSlotColor`.
SkeletonSlot Skeleton::Pose(const std::string& name, SkeletonSlot slot) const {
    if (const auto* skin = m_shown->skins.Find(m_skin)) slot.region = skin->ValueOr(name, slot.region);
    slot.region = m_slotRegions.ValueOr(name, slot.region);
    slot.color = m_slotColors.ValueOr(name, slot.color);
    for (const Ref<TrackEntry>& entry : m_tracks) {
        if (!entry) continue;
        const SkeletonMotion& motion = m_shown->animations.At(entry->animationName);
        // A loop's time only grows, so it is wrapped here: 2.5 s into a motion of 1 s is sampled
        // at 0.5.
        const float time = entry->loop ? Repeat(entry->time, motion.duration) : entry->time;
        for (const SlotTrack& track : motion.tracks) {
            // A fading entry weighs the share of its fade that is left: 0.1 s of 0.4 s gives 0.25.
            // It gives way to the result of the lower tracks, which is the set-up pose only where
            // they change nothing.
            if (track.slot == name)
                ApplyTrack(track, time, entry->mixDuration > 0 ? entry->mixLeft / entry->mixDuration : 1, slot);
        }
    }
    return slot;
}

void Skeleton::BuildPose(Geometry& geometry, Color tint, float unitsPerPixel) const {
    if (!m_shown) return;
    geometry.texture = m_shown->texture;
    // Without a texture, a size of 1 keeps the divisions below defined.
    const Vector2 pixels = geometry.texture ? geometry.texture->Size() : Vector2(1);
    OrderedMap<std::string, Matrix4> placements;
    // The order of the slots is both the drawing order and the order of placement. A parent that
    // comes later, or that does not exist, is not in `placements` yet, and the slot is then placed
    // from the skeleton's origin.
    for (const auto& [name, setUp] : m_shown->slots) {
        const SkeletonSlot slot = Pose(name, setUp);
        Matrix4 placement = glm::translate(placements.ValueOr(slot.parent, Matrix4(1)), {slot.position, 0});
        // A point is scaled, then rotated, then moved, and last goes through the parent's matrix,
        // so children inherit all three but not the colour. The matrix is stored in pixels; units
        // come in only at the vertices, or they would be applied again at each level.
        placement = placements[name] =
            glm::scale(glm::rotate(placement, glm::radians(slot.rotation), kForward), {slot.scale, 1});

        const auto& [x, y, width, height] = slot.region;
        // Marks where this slot's quad begins, so that the loop below leaves the slots already
        // placed alone.
        const int first = geometry.VertexCount();
        geometry.AddQuad({-width / 2, -height / 2, width, height},
                         {x / pixels.x, y / pixels.y, width / pixels.x, height / pixels.y}, slot.color * tint);
        for (Vertex& vertex : std::span(geometry.vertices).subspan(first))
            vertex.position = placement * Vector4(vertex.position, 1) * unitsPerPixel;
    }
}

// Empties the tracks directly, not through `ClearTracks`, and so does not mark the owner dirty.
void Skeleton::DropListeners() {
    m_tracks = {};
    started.Clear();
    completed.Clear();
    eventRaised.Clear();
}

void SkeletonGraphic::SetNativeSize() {
    // Reads the data that was set last, which may not be the data shown until the next
    // `Initialize`.
    if (Data()) GetRectTransform().SetSizeDelta(Data()->size);
}

void SkeletonGraphic::Animate() { Advance(Time::Delta()); }

void SkeletonAnimation::Animate() { Advance(Time::Delta()); }

void SkeletonCompletionListener::Register(const std::string& animationName,
                                          const Delegate<void(TrackEntry&)>& callback) {
    Event<void(TrackEntry&)>& completed = Require(GetSceneObject().FindComponent<Skeleton>()).completed;
    const Delegate<void(TrackEntry&)> listener(this, &SkeletonCompletionListener::OnCompleted);
    // One listener serves all names. Adding it again for a second name would run each callback
    // twice per completion.
    if (!completed.Contains(listener)) completed.Add(listener);
    if (!m_callbacks.Contains(animationName)) m_callbacks.Add(animationName, callback);
}

void SkeletonCompletionListener::OnCompleted(TrackEntry& entry) {
    // A name without a callback gives an unset delegate, which `CallIfSet` passes over.
    m_callbacks.ValueOr(entry.animationName).CallIfSet(entry);
}

void DescribeSkeletons(TypeRegistry& types) {
    DescribeData(types);
    types.Class<TrackEntry>("TrackEntry").Property("AnimationName", &TrackEntry::animationName).ReadOnly();
    DescribeUser(types.Class<SkeletonGraphic, Graphic>("SkeletonGraphic"));
    DescribeUser(types.Class<SkeletonAnimation, Renderer>("SkeletonAnimation")
                     .Field("color", &SkeletonAnimation::GetColor, &SkeletonAnimation::SetColor)
                     .Property("Color", &SkeletonAnimation::GetColor, &SkeletonAnimation::SetColor));
}

}  // namespace brannock::engine
