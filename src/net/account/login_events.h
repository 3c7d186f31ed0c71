// What the event bus tells of the two stages of the login.
#pragma once

#include "framework/event_component.h"

namespace brannock::net {

struct UserHttpLoginSuccessEventArgs : framework::TypedEventArgs<UserHttpLoginSuccessEventArgs> {
    static Ref<UserHttpLoginSuccessEventArgs> Create(std::string session) {
        const auto record = framework::ReferencePool::Acquire<UserHttpLoginSuccessEventArgs>();
        record->m_userSession = std::move(session);
        return record;
    }

    std::string m_userSession;
};

struct UserGameWebsocketLoginSuccessEventArgs : framework::TypedEventArgs<UserGameWebsocketLoginSuccessEventArgs> {
    static Ref<UserGameWebsocketLoginSuccessEventArgs> Create(std::string cloudSave) {
        const auto record = framework::ReferencePool::Acquire<UserGameWebsocketLoginSuccessEventArgs>();
        record->playerdata = std::move(cloudSave);
        return record;
    }

    std::string playerdata;
};

struct UserGameWebsocketLoginFailEventArgs : framework::TypedEventArgs<UserGameWebsocketLoginFailEventArgs> {
    static Ref<UserGameWebsocketLoginFailEventArgs> Create(int code) {
        const auto record = framework::ReferencePool::Acquire<UserGameWebsocketLoginFailEventArgs>();
        record->responseCode = code;
        return record;
    }

    int responseCode = 0;
};

}  // namespace brannock::net
