// The characters of the house map, and its side of a cut-scene.
// Unless a comment says otherwise, asking something of a map that has not been entered is a null-reference error.
#pragma once

#include "engine/scene/transform.h"

namespace brannock::map {

class Cutscene;

namespace MapManager {

// Loads or wakes the characters that have an idle cut-scene now, and hides the others.
void CheckLoadActor(bool show);
// These three need no map. The first also ends every cut-scene.
void UnLoadAllActor();
// Null for a character that is not loaded. One without a head gives its own transform.
Ref<engine::Transform> GetActor(const std::string& actorId);
Ref<engine::Transform> GetActorHead(const std::string& actorId);

// What the end of a main cut-scene leaves for the next reward.
void ShowIdleActorsAfterReward(const std::string& taskId);
void CutsceneStart(Cutscene& cutscene, bool isMain);
// An error is logged, and goes no further.
void CutsceneEnd(Cutscene& cutscene, bool isMain);

}  // namespace MapManager

void DescribeMapActors(TypeRegistry& types);

}  // namespace brannock::map
