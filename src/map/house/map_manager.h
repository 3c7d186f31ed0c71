// The house map as the rest of the game sees it: entering and leaving it, and what it shows meanwhile.
// Unless a comment says otherwise, asking something of a map that has not been entered is a null-reference error.
#pragma once

#include "base/delegate.h"
#include "base/geometry.h"
#include "map/house/skin_state.h"

namespace brannock::engine {
class Camera;
}

namespace brannock::map {

class MapViewRoot;

namespace MapManager {

// Set from the entry until a forced or a delayed exit.
const Ref<MapViewRoot>& ViewRoot();
bool isInMap();

// Set when rooms and characters are first loaded, and never cleared.
inline bool IsMapLoadDone = false;
// `_isInViewModel`: while the player only looks around, no characters are loaded and no furniture can be selected.
inline bool IsInViewModel = false;

// A null root means the one that is set.
void EntryMap(const Ref<MapViewRoot>& root);
// Runs once, when the present or else the next entry has loaded its rooms and characters.
void SetOnMapAndActorLoadDone(const Action& callback);
// These need no map. Forced, the exit also lets go of the root.
void ExitMap(bool force);
void ExitMapWithDelay();
void clearMainActor();
// Shows the saved skins again in the loaded rooms of the current area, if there are any.
void RefreshAllMapObj();

// The scene manager's, or null; it needs no map.
Ref<engine::Camera> mapCamera();
void SetCamControl(bool canControl);
void LookAtPos(float x, float y, float z, float duration);
// Keeps the target's height, and yet brings the point to where the camera now sees it from.
void LookAtPosLockY(float x, float y, float z, float duration);
void SetLookLocalPos(float x, float y, float z, float duration);
void SetCamSize(float size, float duration);
// Moves the camera to the place of a skin. Nothing for one without a row.
void LookSkin(int skinStyleId, float duration = 0.3f);
// The margin is a share of the screen.
bool IsVisibleInMapCamera(float x, float y, float z, float margin);

// These change what is shown, and not the save. The first two also remove the object that is replaced.
void SetSkin(int skinId, int index, const Action& onDone = {});
void SetObjSkin(const std::string& objId, int index, const Action& onDone = {});
void SetSkin2Fade(int skinId, int index, float fadeTime);
// Shows it blinking.
void PreviewSkin(int skinId, int index);
float PlaySkinAnim(int skinId, const std::string& animName);
float PlayObjAnim(const std::string& objId, const std::string& animName);

}  // namespace MapManager

void DescribeMapManager(TypeRegistry& types);

}  // namespace brannock::map
