// The game's own cut-scene items. Only templates name them, so each family is private to its source file.
#pragma once

#include "map/cutscene/cutscene.h"
#include "map/cutscene/cutscene_manager.h"

namespace brannock::map {

// Null in the editing scene, where most items do nothing, and for an item outside any cut-scene.
inline Ref<Cutscene> CutsceneInGame(const engine::TimelineItem& item) {
    return CutsceneManager::IsInGame() ? Cutscene::Of(item) : nullptr;
}

// Those that open the scripts' forms, and the hooks by which the scripts answer.
void DescribeFormItems(TypeRegistry& types);
// Those that act on the house, the camera and the screen.
void DescribeMapItems(TypeRegistry& types);
// Those that act on a character, or on the actor of their group.
void DescribeActorItems(TypeRegistry& types);

}  // namespace brannock::map
