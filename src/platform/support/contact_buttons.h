// The behaviours of the buttons that lead out of the game: to the store page and to the mail app.
#pragma once

#include "engine/scene/component.h"

namespace brannock::platform {

class UIRate final : public engine::Behaviour {
public:
    void Go();
    void Cancel();
    void openAPPinMarket(const std::string& appid);

    std::string appStoreUrl, googleStoreUrl, editorUrl;
};

class OpenEmail final : public engine::Behaviour {
public:
    // With the player's uid as the subject.
    void Open();

    std::string email;
};

void DescribeContactButtons(TypeRegistry& types);

}  // namespace brannock::platform
