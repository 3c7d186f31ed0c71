// What the map and story editors leave in scenes, and the names that they share with the game.
#pragma once

#include "base/geometry.h"
#include "engine/scene/component.h"

namespace brannock::map {
class AICharacterControl;
class MapViewActor;
}  // namespace brannock::map

namespace brannock::devtools {

namespace EditorConsts {

inline constexpr const char *MapEditor_1 = "MapEditor", *MapEditor_Beach = "MapEditor_Beach",
                            *MapEditor_Map002 = "MapEditor_Map002", *MapEditor_Edward = "MapEditor_Edward";
inline constexpr const char *MapRoot = "MapRoot", *MapRoot_Beach = "MapRoot_Beach", *MapRoot_002 = "MapRoot_002";
inline constexpr const char *World_1 = "world_", *World_Beach = "World_iland_cs", *World_002 = "Pemberly02";
inline constexpr const char *DynamicMapPath = "Assets/Export/MapActivities/", *DynamicMapRoot = DynamicMapPath,
                            *DynamicMapRoot_Beach = "Assets/Export/MapActivities/Beach/",
                            *DynamicMapRoot_002 = "Assets/Export/MapActivities/Map002/";
inline constexpr const char *MapStaticSpriteRootPath = "Assets/Export/MapSprites/",
                            *MapStaticObjectPath = "MapStatics/", *MapSkeletonsRootPath = "Assets/Export/MapSkeletons/";
inline constexpr const char *Key_StaticSpritePathHistory = "Key_StaticSpritePathHistory",
                            *Key_SkeletonPathHistory = "Key_SkeletonPathHistory";

}  // namespace EditorConsts

namespace StoryEditorHelper {

inline constexpr const char* STORY_EDITOR_SCENE_ROOT_PATH = "Assets/Art/MapEditor/";
inline constexpr bool IsStoryEditorRuntime = false;

}  // namespace StoryEditorHelper

// The character that an object of an editor's scene stands for.
struct EditorActorBehaviour : engine::Behaviour {
    std::string ActorName, OverrideActorId;
};

struct TestBigmapCamera : engine::Behaviour {};

// Tries a character out.
class testAgent : public engine::Behaviour {
public:
    // To a world position.
    void Move2Target(Vector3 position);
    // Stands still for it. "Empty" is the default clip.
    void PlayTargetAnimation(const std::string& clipName);
    // The editor's buttons, which do nothing here.
    void OnMove() {}
    void OnPlayAnimation() {}

    Ref<engine::Transform> m_Actor;
    std::string m_animationName;
    bool IsMoving = false;
    // Taken from `m_Actor` by the calls above.
    Ref<map::AICharacterControl> m_ai;
    Ref<map::MapViewActor> m_sceneActor;
};

void DescribeEditorSupport(TypeRegistry& types);

}  // namespace brannock::devtools
