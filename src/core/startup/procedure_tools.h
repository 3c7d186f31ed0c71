// The requests of the start-up, which outlive the procedures that send them.
#pragma once

#include "core/startup/version_info.h"
#include "engine/scene/component.h"
#include "framework/event_component.h"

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
    // Not used by the start-up.
    NotInit = 4,
    Initing = 5,
    InitDone = 6,
    NotLoad = 7,
    Loading = 8,
    LoadDone_Suc = 9,
    LoadDone_Fail = 10,
    GettingDone = 11,
};

class ProcedureTools : public engine::Behaviour {
public:
    // The one that woke last.
    static ProcedureTools& Instance() { return *_instance; }
    static std::string GetPlatformPath() { return kPlatformPath; }
    // The launch address is not asked for.
    void SendGetLaunchUrl() {}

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
    const std::optional<VersionInfo>& HotFixUpdateMessageInfo() const { return _hotFixUpdateMessageInfo; }

    // Asks whether this is a debug device, and sets the debug switches by the answer. It has no time-out.
    void CheckAndOpenDebug();
    void OpenDebug();
    // Shows the debug options if the device's stored switch is on.
    static void BasePlayerPrefsSetDebug();
    GetResultType CheckDeviceResultType() const { return _CheckDeviceResultType; }

    // The scene of area 0. The listener for its outcome runs once, and only if it is set by then. A failure's record
    // gives the reason.
    void StartLoadFirstScene();
    void SetOnLoadDoneCallBack(const framework::EventHandler& onSuccess, const framework::EventHandler& onFailure);
    GetResultType firstSceneLoadState() const { return m_firstSceneLoadState; }
    // The sender and record of the finished load.
    const Ref<Object>& loadSceneDoneResult_obj() const { return m_loadSceneDoneResult_obj; }
    const Ref<framework::GameEventArgs>& loadSceneDoneResult_args() const { return m_loadSceneDoneResult_args; }
    // From the preload until the first scene change.
    bool isFirstLoadingInGame = false;

private:
    // `forceUpdateState` with `CheckVersionOutTime`, and `hotFixUpdateState` with `CheckHotFixMessageOuttime`.
    struct RepeatedRequest {
        void MarkSent();
        bool IsDueAfter(float seconds) { return state == GetResultType::Getting && (timeToResend -= seconds) <= 0; }

        GetResultType state = GetResultType::NotSend;
        float timeToResend = 0;
    };

    void Awake() override { _instance = this; }
    void RequestVersionRecord(const std::string& assetUrl);
    void Update() override;
    // The last load's record holds this object as its user data.
    void DropReferences() override {
        SetOnLoadDoneCallBack(nullptr, nullptr);
        m_loadSceneDoneResult_obj = nullptr;
        m_loadSceneDoneResult_args = nullptr;
    }
    void EndFirstSceneLoad(bool isLoaded, const Ref<Object>& sender, framework::GameEventArgs& record);
    void OnVersionReply(net::S2CMessageBase& reply);
    void OnVersionRecord(const std::string* body);
    void OnDebugMessageCallBack(net::S2CMessageBase& reply);

    static inline Ref<ProcedureTools> _instance;

    RepeatedRequest m_forceUpdate, m_hotFixUpdate;
    Ref<net::SCCheckVersion> _checkForceUpdateResult;
    std::optional<VersionInfo> _hotFixUpdateMessageInfo;
    GetResultType m_firstSceneLoadState = GetResultType::NotLoad;
    framework::EventHandler loadSceneSucCallBack, loadSceneFailCallBack;
    Ref<Object> m_loadSceneDoneResult_obj;
    Ref<framework::GameEventArgs> m_loadSceneDoneResult_args;
    GetResultType _CheckDeviceResultType = GetResultType::NotSend;
};

void DescribeProcedureTools(TypeRegistry& types);

}  // namespace brannock::core
