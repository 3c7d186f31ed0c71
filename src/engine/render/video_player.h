// A video, kept as state: nothing decodes it.
#pragma once

#include "engine/scene/component.h"

namespace brannock::engine {

class VideoPlayer : public Behaviour {
public:
    std::string url;
    bool isPlaying = false;
};

void DescribeVideoPlayer(TypeRegistry& types);

}  // namespace brannock::engine
