// Signing in with Facebook, sharing to it and reporting app events.
#pragma once

#include "engine/device/device.h"

namespace brannock::platform {

namespace FaceBookSdkTools {

using LoginCallback = Delegate<void(bool isLoggedIn, const engine::FacebookLoginResult&)>;

void Init();
// Without permissions it asks for the public profile and the e-mail. A second call replaces a pending callback.
void Login(const LoginCallback& callback, const std::optional<std::vector<std::string>>& perms = {});

}  // namespace FaceBookSdkTools

void DescribeFacebook(TypeRegistry& types);

}  // namespace brannock::platform
