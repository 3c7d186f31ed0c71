// What the development server knows and answers: accounts, sessions and saves, in memory. It plays no game.
#pragma once

#include <deque>

#include "base/json_record.h"
#include "base/text.h"
#include "dev_server/listener.h"
#include "net/clan/frame.h"

namespace brannock::dev_server {

struct Account {
    int pid = 0;
    std::string identifier, deviceId;
    OrderedMap<std::string, std::string> bindings;  // The id at each sign-in provider: "facebook", "apple".
    std::string playdata;
    Json lastTaskSync;
};

// Whose a websocket is, once it has logged in.
using SocketLogin = Account*;

// It writes its replies by hand rather than with the client's classes, so that a slip in those shows in the tests.
class Backend {
public:
    std::string AnswerPost(const HttpCall& call, const Json& request);
    std::string AnswerMaintenanceQuery(const HttpCall& call) const;
    // Some requests have no reply.
    OptionalText AnswerGame(SocketLogin& login, const Json& request);
    std::optional<net::ClanFrame> AnswerClan(SocketLogin& login, const net::ClanFrame& frame);

    Account& AddAccount();

    std::string signingKey, assetUrl;
    bool isDebugDevice = false;
    OrderedMap<std::string, std::string> constants{{"NetheardFrequence", "10"},
                                                   {"NetStateBiLog", "0|0|0"},
                                                   {"WebSocketConnectTimeOutLimit", "10"},
                                                   {"InMaintenance", "0"}};
    std::deque<Account> accounts;
    OrderedMap<std::string, Account*> sessions;

private:
    bool IsSigned(const HttpCall& call) const;
    Account* FindAccount(auto&& matches);
    Account* FindBound(const std::string& provider, const std::string& id);

    std::string Login(const Json& request);
    std::string CheckVersion(const Json& request) const;
    std::string ListConstants() const;
    std::string GetPlayData(const Json& request);
    std::string Bind(Account& account, const Json& request);
};

}  // namespace brannock::dev_server
