// A server that answers every HTTP request alike, as a failing one or a proxy in its way would.
#pragma once

#include <atomic>

#include "dev_server/listener.h"

namespace brannock {

// Its sockets hear nothing.
class OneAnswer final : public dev_server::Listener::Handler {
public:
    explicit OneAnswer(dev_server::HttpAnswer answer) : m_answer(std::move(answer)) {}

    std::optional<dev_server::HttpAnswer> OnHttp(const dev_server::HttpCall&) override {
        ++calls;
        return m_answer;
    }
    void OnSocketOpened(int, const dev_server::HttpCall&) override {}
    void OnSocketMessage(int, const std::string&, bool) override {}
    void OnSocketClosed(int) override {}

    std::atomic<int> calls = 0;

private:
    const dev_server::HttpAnswer m_answer;
};

// What a proxy or a server that cannot serve answers, which is no reply.
inline const dev_server::HttpAnswer kUnavailable{503, "<html><body><h1>503 Service Unavailable</h1></body></html>"};

}  // namespace brannock
