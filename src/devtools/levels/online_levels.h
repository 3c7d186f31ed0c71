// The developers' mode in which levels come from a level server: its settings, and the server's list of levels.
#pragma once

#include "base/json_record.h"
#include "base/text.h"
#include "core/config/config_base.h"
#include "core/services/global_service.h"

namespace brannock::devtools {

enum class E_OnlineServer { E_INTRANET };

class OnlineLevelConfig : public core::ConfigBase<OnlineLevelConfig> {
public:
    // These two are kept in the key-value store, to which the first read writes the record's value.
    bool IsOnlineLevelMode();
    void SetIsOnlineLevelMode(bool isOn);
    E_OnlineServer EServer();
    void SetEServer(E_OnlineServer server);

    const std::string& GetServerUrl();
    std::string OnlineLevelManifestDataUrl() { return GetServerUrl() + "/" + LevelManifestName; }

    std::string LevelManifestName = "OnlineLevelManifest.json";

private:
    friend void DescribeOnlineLevels(TypeRegistry& types);

    E_OnlineServer m_server = E_OnlineServer::E_INTRANET;
    bool m_isOnlineLevelMode = false;
    std::string m_onlineServerDomain;
};

struct OnlineLevelData : Object {
    int LevelID = 0;
    std::string LevelFilePath;
    // The level's content, once it has been fetched.
    OptionalText LevelData;

    static void Fields(auto& self, auto&& field) {
        field("LevelID", self.LevelID);
        field("LevelFilePath", self.LevelFilePath);
    }
};

class OnlineLevelManifest {
public:
    // Null for an id that is not listed. A duplicate-key error when the list holds any id twice.
    Ref<OnlineLevelData> GetLevelDataByLevelID(int levelID);

    int LevelCount = 0;
    std::vector<Ref<OnlineLevelData>> LevelInfo;

    static void Fields(auto& self, auto&& field) {
        field("LevelCount", self.LevelCount);
        field("LevelInfo", self.LevelInfo);
    }

private:
    OrderedMap<int, Ref<OnlineLevelData>> m_byId;
};

// The service of that mode. It has no work, and is not registered.
class OnlineLevelComponent final : public core::GlobalService<OnlineLevelComponent>,
                                   public core::IGlobalComponentRegisterChecker {
public:
    bool CheckComponentNeedRegister() override { return OnlineLevelConfig::Instance().IsOnlineLevelMode(); }

private:
    // Nothing fetches the manifest, so this stays empty.
    OnlineLevelManifest m_onlineManifestData;
};

void DescribeOnlineLevels(TypeRegistry& types);

}  // namespace brannock::devtools
