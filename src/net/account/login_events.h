// What the event bus tells of the two stages of the login.
#pragma once

#include "framework/event_component.h"
#include "net/json/status_code.h"

namespace brannock::net {

struct UserHttpLoginSuccessEventArgs : framework::TypedEventArgs<UserHttpLoginSuccessEventArgs> {
    static Ref<UserHttpLoginSuccessEventArgs> Create(std::string session) {
        const auto record = framework::ReferencePool::Acquire<UserHttpLoginSuccessEventArgs>();
        record->m_userSession = std::move(session);
        return record;
    }

    std::string m_userSession;
};

// It goes under the id of the success, so that the game connection checks its login after either.
struct UserHttpLoginFailedEventArgs : framework::GameEventArgs {
    static Ref<UserHttpLoginFailedEventArgs> Create() {
        return framework::ReferencePool::Acquire<UserHttpLoginFailedEventArgs>();
    }

    int Id() const override { return UserHttpLoginSuccessEventArgs::EventId(); }
    void Clear() override {}
};

// The records of the game connection's login are emptied when they go back to the pool, so that none holds the last
// cloud save until it is used again.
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
        record->responseCode = static_cast<S2CStatusCode>(code);
        return record;
    }

    S2CStatusCode responseCode{};
};

// Carries a callback from script to script.
struct LoginCheckATTEventArgs : framework::TypedEventArgs<LoginCheckATTEventArgs> {
    static Ref<LoginCheckATTEventArgs> Create(Action callBack) {
        const auto record = framework::ReferencePool::Acquire<LoginCheckATTEventArgs>();
        record->Data = std::move(callBack);
        return record;
    }

    void Invoke() const { Data.CallIfSet(); }
    // A handler may keep the record, and invoke it later.
    void Clear() override {}

    Action Data;
};

}  // namespace brannock::net
