// How far the login has come. The user component and the connections each move it on, and both read it.
#pragma once

#include "base/object.h"
#include "base/text.h"

namespace brannock::net {

// Scripts see the numbers of both.
enum class LoginStatus { LOGOUT, LOGINING, LOGINSUCESS, LOGINFAIL, TOKEN_EXPIRED };
// Despite its name, `Http_Login_Invalid` means that the login succeeded.
enum class HttpLoginState { Http_Login_Uninvalid, Http_Login_ing, Http_Login_Invalid };

class UserSession : public Object {
public:
    // Only `E_LOGIN_SUCCESS` is ever held.
    enum class E_USERSESSION_STATUS { E_EMPTY_SESSION, E_LOGINING, E_LOGIN_FAIL, E_LOGIN_SUCCESS, E_SESSION_EXPIRED };

    explicit UserSession(std::string key) : m_key(std::move(key)) {}

    const std::string& UserSessionKey() const { return m_key; }
    void SetSessionKey(std::string key) {
        m_key = std::move(key);
        m_sessionStatus = E_USERSESSION_STATUS::E_LOGIN_SUCCESS;
    }

private:
    // `m_userSessionKey`.
    std::string m_key;
    E_USERSESSION_STATUS m_sessionStatus = E_USERSESSION_STATUS::E_LOGIN_SUCCESS;
};

// One record for the whole process, so that the connections need not know the user component. Who writes what:
//   httpState, session, channel   the user component's HTTPS login (user_login.cpp); the save-conflict tools empty the
//                                 session's key to force a new one (save_offer.cpp)
//   status                        the game connection: LOGINING when it sends its login, LOGINSUCESS or LOGINFAIL with
//                                 the reply, LOGOUT when its socket closes or fails (game_connection.cpp)
//   userIdentifier                the user component, from the account and from each HTTPS login reply
//   isCloudSaveUnread             set by the user component's HTTPS login and by a cloud save it refuses; cleared
//                                 when a login brings the cloud save and it is read (user_save_choice.cpp)
//   saveChosenUid                 the user component, when a login's cloud save is read (user_save_choice.cpp)
//   archiveId                     the clan connection's login reply (clan_connection.cpp)
// Scripts may also write status, httpState, channel, archiveId and session through the user component's properties.
// The HTTPS transport and the save only read it.
struct LoginState {
    static LoginState& Instance() {
        static LoginState state;
        return state;
    }

    // "" without a usable session.
    std::string GetSessionKey() const { return session ? session->UserSessionKey() : ""; }
    bool IsLoggedIn() const { return status == LoginStatus::LOGINSUCESS; }

    // From the HTTPS login.
    HttpLoginState httpState = HttpLoginState::Http_Login_Uninvalid;  // The user component's _gameServerLoginState.
    Ref<UserSession> session;                                         // m_userSession
    OptionalText channel;                                             // m_currentChannelName
    // From the game websocket's login.
    LoginStatus status = LoginStatus::LOGOUT;  // m_userAccountStatus
    std::string userIdentifier;                // m_userIdentifier
    // From a new session until its cloud save has been read and compared. Nothing is uploaded meanwhile.
    bool isCloudSaveUnread = false;
    // The account whose save a login of this run has chosen, from its cloud save or its lack of one; 0 before. A
    // dropped connection leaves it: the save in play stays the chosen one.
    int saveChosenUid = 0;
    // From the clan login.
    std::string archiveId;  // m_archiveId
};

}  // namespace brannock::net
