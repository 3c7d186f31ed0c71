// One request with a time-out that its owner's frames count down.
#pragma once

#include "engine/web/http.h"
#include "net/json/message_handler.h"

namespace brannock::net {

// Made with `MakeRef`. The owner calls `OnUpdate` every frame, and `Destroy` when it is done.
class IHttpSender : public Object {
public:
    // May be called again. Without a network it times out inside the call.
    void Send();
    void OnUpdate(float deltaTime);
    void OnTimeout();
    virtual void Destroy();

protected:
    IHttpSender(ReplyHandler msgCallBack, Action timeoutCallBack, float timeout);

    virtual void Transmit() = 0;
    // The first reply counts, even after the time-out.
    void GetMsg(S2CMessageBase& reply);

private:
    enum class State { Idle, Sending, TimedOut, Done };

    ReplyHandler msgCallBack;
    Action timeoutCallBack;
    const float timeout;
    float leftTime;
    State httpState = State::Idle;
};

// Destroys the sender, if there is one, and forgets it.
inline void DestroySender(Ref<IHttpSender>& sender) {
    if (const auto last = std::exchange(sender, nullptr)) last->Destroy();
}

// Whatever it sends, it waits for "SCGetConst", and takes any reply of that name for its own.
class HttpPostSender final : public IHttpSender {
public:
    HttpPostSender(Ref<C2SMessageBase> message, ReplyHandler msgCallBack, Action timeoutCallBack, float timeout);
    void Destroy() override;

private:
    void Transmit() override;

    Ref<C2SMessageBase> message;
};

// A signed GET. Its reply goes to the callback alone.
class HttpGetSender final : public IHttpSender {
public:
    HttpGetSender(std::string url, ReplyHandler msgCallBack, Action timeoutCallBack, float timeout);
    void Destroy() override;

private:
    void Transmit() override;
    void Abort();
    // The request is let go before the callback hears its reply.
    void GetMsg(S2CMessageBase& reply);

    const std::string m_Url;
    Ref<engine::HttpRequest> messageRequest;
};

}  // namespace brannock::net
