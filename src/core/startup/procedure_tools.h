// The requests of the start-up, which outlive the procedures that send them.
#pragma once

#include "core/startup/version_info.h"
#include "engine/scene/component.h"

namespace brannock::net {
class S2CMessageBase;
struct SCCheckVersion;
}  // namespace brannock::net

namespace brannock::core {

enum class GetResultType {
    NotSend = 0,
    Getting = 1,
    GetResultSuccessful = 2,
    GetResultFail = 3,
    NotLoad = 7,
    Loading = 8,
    LoadDone_Suc = 9,
    LoadDone_Fail = 10,
    GettingDone = 11,
};

class ProcedureTools : public engine::Behaviour {
public:
    // The one that woke last.
    static ProcedureTools& Instance() { return *s_instance; }

    // The game server's version reply. Both requests are repeated until they are answered or given up.
    void SendCheckVersionForceUpdate();
    void SetCheckForceUpdateResponseHandleFail();
    GetResultType forceUpdateState() const { return m_forceUpdate.state; }
    // A null-reference error without a reply.
    const net::SCCheckVersion& CheckForceUpdateResult() const;
    // The asset address that the reply gives this device.
    const std::string& GetHotFixUpdateBaseDebug() const;

    // The asset server's version record. A download that succeeds may still hold none.
    void SendCheckHotFixUpdate(const std::string& assetUrl);
    void SetCheckHotFixUpdateRespomseHandleFail();
    GetResultType hotFixUpdateState() const { return m_hotFixUpdate.state; }
    const std::optional<VersionInfo>& HotFixUpdateMessageInfo() const { return m_hotFixUpdateMessageInfo; }

    // Asks whether this is a debug device, and sets the debug switches by the answer. It has no time-out.
    void CheckAndOpenDebug();
    void OpenDebug();
    // Shows the debug options if the device's stored switch is on.
    static void BasePlayerPrefsSetDebug();
    GetResultType CheckDeviceResultType() const { return m_checkDeviceResultType; }

    // The scene of area 0. The listener for its outcome runs once, and only if it is set by then.
    void StartLoadFirstScene();
    void SetOnLoadDoneCallBack(const Action& onSuccess, const Action& onFailure);
    GetResultType firstSceneLoadState() const { return m_firstSceneLoadState; }
    // Why the first area's scene failed to load.
    const std::string& FirstSceneFailure() const { return m_firstSceneFailure; }
    // From the preload until the first scene change.
    bool isFirstLoadingInGame = false;

private:
    struct RepeatedRequest {
        void MarkSent();
        bool IsDueAfter(float seconds) { return state == GetResultType::Getting && (timeToResend -= seconds) <= 0; }

        GetResultType state = GetResultType::NotSend;
        float timeToResend = 0;
    };

    void Awake() override { s_instance = this; }
    void Update() override;
    void DropReferences() override { SetOnLoadDoneCallBack(nullptr, nullptr); }
    void EndFirstSceneLoad(bool isLoaded, std::string failure = "");
    void OnVersionReply(net::S2CMessageBase& reply);
    void OnVersionRecord(const std::string* body);
    void OnDebugMessageCallBack(net::S2CMessageBase& reply);

    static inline Ref<ProcedureTools> s_instance;

    RepeatedRequest m_forceUpdate, m_hotFixUpdate;
    Ref<net::SCCheckVersion> m_checkForceUpdateResult;
    std::optional<VersionInfo> m_hotFixUpdateMessageInfo;
    GetResultType m_checkDeviceResultType = GetResultType::NotSend;
    GetResultType m_firstSceneLoadState = GetResultType::NotLoad;
    std::string m_firstSceneFailure;
    Action m_onFirstSceneLoaded, m_onFirstSceneFailed;
};

void DescribeProcedureTools(TypeRegistry& types);

}  // namespace brannock::core
