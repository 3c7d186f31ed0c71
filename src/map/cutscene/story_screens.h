// Helpers for the forms that cut-scenes open: two tweens, the photos, and where the icons lie.
#pragma once

#include <string>

#include "base/delegate.h"

namespace brannock::engine {
class SkeletonGraphic;
}

namespace brannock::map {
namespace TSCutsceneeExtensions {

// Loads the photo's skeleton in a later frame. Nothing is called back if that fails, or the graphic has gone by then.
void SetSkeletonGraphic(engine::SkeletonGraphic& graphic, int photoId, const Action& callback);
// Empty unless the name's fourth part, between underscores, is a number.
std::string getPhotoSpinePathByName(const std::string& name);

}  // namespace TSCutsceneeExtensions

void DescribeStoryScreens(TypeRegistry& types);

}  // namespace brannock::map
