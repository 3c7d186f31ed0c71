// Plays cut-scenes by name. A main one, whose name starts with "T_", "C_", "O_", "E_", "F_" or "D_", stops all others
// and has the house to itself; the rest play side by side.
#pragma once

#include "base/text.h"
#include "engine/scene/scene_object.h"

namespace brannock::map {

class Cutscene;

namespace CutsceneManager {

// Always with a fresh instance. The callback gets it, or null if there is none. Only a main cut-scene can be resumed.
void Play(const OptionalText& name, bool isResume = false, float runningTime = 0,
          const Delegate<void(const Ref<Cutscene>&)>& callback = {});
bool IsPlaying(const std::string& name);
bool isInMain();
// Null while no main cut-scene plays.
Ref<Cutscene> Main();

// These start no linked cut-scene.
void Abort(Cutscene& cutscene);
void StopAll();
inline void clearAll() { StopAll(); }

// False in the editing scene, where most items do nothing.
bool IsInGame();
// What the scripts show once the player has chosen a skin.
void SetMapChangingSkinBlinkEF(const Ref<engine::SceneObject>& effect);

}  // namespace CutsceneManager

void DescribeCutsceneManager(TypeRegistry& types);

}  // namespace brannock::map
