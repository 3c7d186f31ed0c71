// Cut-scene templates for tests.
#pragma once

#include <fmt/format.h>

#include "support/checks.h"

namespace brannock {

// `root` holds the fields of the `Cutscene`, `items` the components on its own track, and `actorItems` those on the
// track of the character "2". The name starts with "T_" or "R_".
inline void WriteCutscene(TempFolder& folder, const std::string& name, const std::string& root,
                          const std::string& items = "", const std::string& actorItems = "") {
    const auto group = [](std::string_view kind, const std::string& components) {
        return fmt::format(R"({{"components": {{"{}": {{}}, "TimelineTrack": {{}}}},
                                "children": [{{"components": {{{}}}}}]}})",
                           kind, components);
    };
    folder.Write(
        fmt::format("Assets/Brannock/Res/OrchelMap/Cutscenes/{}/{}.prefab", name[0] == 'R' ? "R" : "day1", name),
        fmt::format(R"({{"components": {{"Cutscene": {{"ActorIds": ["/MapRoot/Actors/2", null], {}}}}},
                                  "children": [{}, {}]}})",
                    root, group("ActorTrackGroup", actorItems), group("DirectorGroup", items)));
}

}  // namespace brannock
