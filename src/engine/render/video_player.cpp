/*
 * Registers the video player with its `url` alone; `isPlaying` is not described.
 */
#include "engine/render/video_player.h"

#include "base/reflection/type_registry.h"

namespace brannock::engine {

void DescribeVideoPlayer(TypeRegistry& types) {
    types.NativeClass<VideoPlayer, Behaviour>("VideoPlayer").Field("url", &VideoPlayer::url);
}

}  // namespace brannock::engine
