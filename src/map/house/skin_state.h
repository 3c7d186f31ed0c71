// The player's furniture in the current save: which objects are built, and each skin group's unlocked and chosen skins.
// A text names an object, and a number a skin group.
#pragma once

#include <string>
#include <vector>

#include "base/object.h"

namespace brannock::map {
namespace MapManager {

// Runs `CheckIsUnlock` once in the life of a save.
void InitData();
// Builds every object whose tasks all have their reward taken.
void CheckIsUnlock();
// Seeds the negative words of built objects again.
void ResetFuShuMapSkin();

// Advances or builds the objects of a task that has been completed. The text form is a `TaskEventCallBack`.
void OnTaskConfirmOverCallBack(int taskId);
void OnTaskConfirmOverCallBack(const std::string& taskId);

bool HaveMapObj(const std::string& objId);
void UnlockMapObj(const std::string& objId);
void RemoveMapObj(const std::string& objId);
void LockMapObjByTaskID(const std::vector<int>& taskIds);
// Whether the object that replaces this one is due.
bool CheckPostObjUnlock(const std::string& objId);

// The skin to show; -n for an object that is n tasks from being built. Gives a built object's group a word.
int GetSkinIndex(const std::string& objId);
int GetSkinIndex(int skinId);
int GetPreviousObjSelectingSkinIndex(int skinId);
bool CanSelectSkin(int skinId);
void ChangeSkinIndex(const std::string& objId, int index);
void ChangeSkinIndex(int skinId, int index);

// One bit for each unlocked index.
int GetSkinUnlockData(const std::string& objId);
bool CheckSkinUnlock(int skinId, int index);
void UnlockSkin(const std::string& objId, int index);
void UnlockSkin(int skinId, int index);
// An object inherits the advertising skin from the one that it replaces.
void SycnPreviousAdSkinState(const std::string& objId);

}  // namespace MapManager

void DescribeSkinState(TypeRegistry& types);

}  // namespace brannock::map
