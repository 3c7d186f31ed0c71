/*
 * Sends the player out of the game when a button is clicked, through the shell's OpenUrl or a Java
 * class. The addresses are fields that DescribeContactButtons registers beside the click methods.
 */
#include "platform/support/contact_buttons.h"

#include <fmt/format.h>

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/utils/debug_util.h"
#include "engine/device/device.h"
#include "net/account/user_component.h"
#include "platform/support/uri.h"

namespace brannock::platform {

void UIRate::Go() {
    core::DebugUtil::LogWarning("rate click go button");
    engine::Device().shell->OpenUrl(googleStoreUrl);
}

void UIRate::Cancel() { core::DebugUtil::LogWarning("rate click cancel button "); }

void UIRate::openAPPinMarket(const std::string& appid) {
    // The second argument is the package name of the Google Play app.
    engine::Java::Class("com.brannock.notifications.NotificationManager")
        ->Call("launchAppDetail", {appid, "com.android.vending"});
}

void OpenEmail::Open() {
    // Read without a test, so the user component must exist before the button can be clicked.
    const int uid = core::BrannockGameClient::User->GetUID();
    // For uid 42 the subject is UID:42. AbsoluteUri escapes what the address cannot hold, so a
    // space becomes %20.
    engine::Device().shell->OpenUrl(AbsoluteUri(fmt::format("mailto:{}?subject=UID:{}", email, uid)));
}

void DescribeContactButtons(TypeRegistry& types) {
    types.NativeClass<UIRate, engine::Behaviour>("UIRate")
        .Field("appStoreUrl", &UIRate::appStoreUrl)
        .Field("googleStoreUrl", &UIRate::googleStoreUrl)
        .Field("editorUrl", &UIRate::editorUrl)
        .Method("Go", &UIRate::Go)
        .Method("Cancel", &UIRate::Cancel);
    types.NativeClass<OpenEmail, engine::Behaviour>("OpenEmail")
        .Field("email", &OpenEmail::email)
        .Method("Open", &OpenEmail::Open);
}

}  // namespace brannock::platform
