// Where the assets of the house lie.
#pragma once

#include <string>

#include "base/object.h"

namespace brannock::map::MapConst {

inline constexpr std::string_view OrchelMapPath = "Assets/Brannock/Res/OrchelMap/", MapRootPath = "MapRoots/",
                                  MapDefaultRoot = "MapRoot", MapActorPath = "Actors/", MapObjectPath = "MapRooms/",
                                  MapCutscenePath = "Cutscenes/";

// These come without an extension.
std::string getMapRootPath(std::string_view root);
std::string getMapPath(std::string_view root);
std::string getActorDirectoryPath(std::string_view model);
std::string getActorPath(std::string_view model);

// The older folder rule, kept for callers outside the client; no extension.
std::string getCutscenePath(std::string_view name);
// Paid tasks have no chapter folder of their own.
std::string getPayTaskChapter(std::string_view name);

// With ".prefab". The folder follows from the name's prefix, the task that names the cut-scene and the chosen hero.
std::string getCutscenePathNew(std::string_view name);

void DescribeMapConst(TypeRegistry& types);

}  // namespace brannock::map::MapConst
