// Interface sounds and music, by their keys in the two sound tables.
#pragma once

#include <string>

#include "base/object.h"

namespace brannock::map {

// A key keeps the table and the group of its first play. One without a row plays nothing.
namespace TSSoundExtensions {

void PlayUISound(const std::string& key, bool isCutscene);
void PlayMusicSound(const std::string& key, bool isCutscene);
// These act on the key's last play.
void StopSound(const std::string& key);
void PauseSound(const std::string& key);

}  // namespace TSSoundExtensions

void DescribeSoundExtensions(TypeRegistry& types);

}  // namespace brannock::map
