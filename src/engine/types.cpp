/*
 * Fills one type registry for the whole engine by passing it to the describe function of each
 * module in turn. The function holds no state and checks no results; what gets registered is
 * decided in the functions it calls. Including a header here registers nothing by itself, so a new
 * module needs its call in the list as well.
 */
#include "engine/types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_players.h"
#include "engine/animation/curve.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/frame.h"
#include "engine/input/collider.h"
#include "engine/input/event_system.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/nav/agent.h"
#include "engine/prefs/prefs.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/video_player.h"
#include "engine/scene/component.h"
#include "engine/scene/engine_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/timeline/items.h"
#include "engine/timeline/timeline.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace brannock::engine {

void DescribeEngine(TypeRegistry& types) {
    DescribeApplication(types);
    DescribeTime(types);
    DescribePrefs(types);
    DescribeEngineObject(types);
    DescribeComponents(types);
    DescribeTransforms(types);
    DescribeSceneObject(types);
    DescribeScene(types);
    DescribeAssets(types);
    // Of the tween code, this is the one part in the list: it names the `Ease` codes, while tweens
    // themselves get no call here.
    DescribeEase(types);
    DescribeTextures(types);
    DescribeMaterials(types);
    DescribeDrawables(types);
    DescribeMeshes(types);
    DescribeRenderers(types);
    DescribeCamera(types);
    DescribeColliders(types);
    DescribeCanvas(types);
    DescribeGraphics(types);
    DescribeLayout(types);
    DescribeLayoutGroups(types);
    DescribeImages(types);
    DescribeTexts(types);
    DescribeInput(types);
    DescribeEventSystem(types);
    DescribeGestures(types);
    DescribeSelectables(types);
    DescribeInputField(types);
    DescribeScrollRect(types);
    DescribeCurves(types);
    DescribeClips(types);
    DescribeClipPlayers(types);
    DescribeAnimator(types);
    DescribeSkeletons(types);
    DescribeParticles(types);
    DescribeAudio(types);
    DescribeNavMeshAgent(types);
    // `TimelineItem`, `TimelineTrack` and `TrackGroup` derive from `Behaviour`, and an
    // `ActorTrackGroup` refers to a `Transform`. `DescribeComponents` and `DescribeTransforms`
    // have both run by this point, and the timeline's own call comes before that of its items.
    DescribeTimeline(types);
    DescribeTimelineItems(types);
    DescribeBillboard(types);
    DescribeVideoPlayer(types);
}

}  // namespace brannock::engine
