// The build's settings, and the switches that a device keeps beside them.
#pragma once

#include "base/ordered_map.h"
#include "core/config/config_base.h"
#include "engine/application.h"

namespace brannock::core {

enum class ServerType {
    GlobalDomain = 0,
    LocalDomain = 1,
    GlobalDomain2 = 105,
    LocalDomain2 = 106,
    GlobalDomain3 = 107,
    LocalDomain3 = 110,
    DevDomainA = 111,
    DevDomainB = 112,
    None = 113,
};
enum class EmGMServerType { LOCAL, GLOBAL };
enum class GameModeType { OfflineModel, OnlineModel };
enum class LangType { NONE = 0, EN = 2, CHN = 3, DE = 4 };

struct UrlConfig {
    std::string http, ws, clanServer;
};

// What a deployment supplies, in "Settings/Servers.json".
// `urlConfig`: the deployment supplies the addresses, so that none is built in.
struct Servers : ConfigBase<Servers> {
    // Without the addresses nothing can be reached, nor the requests signed.
    static constexpr bool kIsRequired = true;

    std::string signingKey;
    // By the name of the server type.
    OrderedMap<std::string, UrlConfig> servers;
    // A resource file of the certificate authorities to trust in place of the system's.
    std::string caFile;
};

class GameConfig : public ConfigBase<GameConfig> {
public:
    static constexpr const char* ServerTypeKey = "ServerTypeKey";
    static constexpr const char* GmServerTypeKey = "GmServerTypeKey";
    static constexpr const char* TargetPlatformName = "android";

    // These four are kept in the key-value store.
    ServerType serverType() const;
    void SetServerType(ServerType type);
    EmGMServerType GMServerType() const;
    void SetGMServerType(EmGMServerType type);
    bool DebugEnable() const;
    void SetDebugEnable(bool enable);
    bool LogEnable() const;
    void SetLogEnable(bool enable);
    bool CanLog() const { return DebugEnable() && LogEnable(); }

    // Of the selected server type; "" and an error line when it has no entry.
    std::string GetServerUrl() const;
    std::string GetServerWSUrl() const;
    std::string GetClanServerUrl() const;
    std::string GetGMServerUrl() const;
    bool IsIntranetServerDomain() const;

    std::string Appid{engine::Application::kIdentifier};
    std::string android_appId = "100112";
    std::string android_appKey;
    std::string android_signWay = "veks";
    std::string android_googlePublicKey;
    std::string ios_appId = "100113";
    std::string ios_appKey;
    std::string ios_signWay = "veks";
    LangType defaultLangType = LangType::EN;
    std::string LOCAL_GM = "http://127.0.0.1:9001";
    std::string GLOBAL_GM = LOCAL_GM;
    std::string OnlineUserDataServer = "https://127.0.0.1";
    bool cutsceneTestEnable = false;
    int cutsceneTestArea = 0;
    bool RewardSucess = false;
    std::string CurrentBuildNumber = "null";
    int bigMapRootConfId = 100;
    int ZeraruMapRootConfId = 0;
    // The heartbeat period, in seconds.
    float heardFrequence = 10;
    std::string PrivacyPolicyURL = "https://127.0.0.1/privacy";
    float LoginTimeOut = 20;
    std::string CGName = "T_task29999";
    bool isOpenAdsLog = true;
    int TaskAdcooling = 60;
    bool IsTestNewTask = true;
    GameModeType gameModel = GameModeType::OfflineModel;
    int StorageDataTargetVersion = 3;

private:
    friend void DescribeGameConfig(TypeRegistry& types);

    EmGMServerType _GmServerType = EmGMServerType::GLOBAL;
    ServerType _serverType = ServerType::GlobalDomain2;
};

void DescribeGameConfig(TypeRegistry& types);

}  // namespace brannock::core
