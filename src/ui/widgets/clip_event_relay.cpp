/*
 * Triggers the haptic pulse for clips and registers the relay's two callbacks, their setters and
 * its handlers under the names given here.
 */
#include "ui/widgets/clip_event_relay.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "platform/haptics/haptics_component.h"

namespace brannock::ui {

// Unlike the other two handlers it needs no callback to be set: the clip's event goes straight to
// the shared haptics component.
void OnAnimationClipOverCallBack::OnVibration() { core::BrannockGameClient::Haptics->TriggerMediumImpact(); }

void DescribeClipEventRelay(TypeRegistry& types) {
    using Relay = OnAnimationClipOverCallBack;
    types.Class<Relay, engine::Behaviour>("OnAnimationClipOverCallBack")
        .Property("callback", &Relay::callback)
        .Property("keyFrameCallBack", &Relay::keyFrameCallBack)
        .Method("SetOnAnimationOverCallBack", &Relay::SetOnAnimationOverCallBack, {"callback"})
        .Method("SetKeyFrameCallBack", &Relay::SetKeyFrameCallBack, {"callBack"})
        .Method("OnAnimationOverCallBack", &Relay::OnAnimationOverCallBack)
        .Method("OnKeyFrameCallBack", &Relay::OnKeyFrameCallBack, {"evt"})
        .Method("OnVibration", &Relay::OnVibration);
}

}  // namespace brannock::ui
