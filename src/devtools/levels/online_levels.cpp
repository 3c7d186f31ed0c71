#include "devtools/levels/online_levels.h"

#include "base/reflection/type_registry.h"
#include "devtools/developer_settings.h"
#include "engine/prefs/prefs.h"

namespace brannock::devtools {
namespace {

namespace Prefs = engine::Prefs;

constexpr const char *kModeKey = "IsOnlineLevelMode", *kServerKey = "EServer";

}  // namespace

bool OnlineLevelConfig::IsOnlineLevelMode() {
    m_isOnlineLevelMode = Prefs::GetOrSetInt(kModeKey, m_isOnlineLevelMode) != 0;
    return m_isOnlineLevelMode;
}

void OnlineLevelConfig::SetIsOnlineLevelMode(bool isOn) {
    Prefs::SetInt(kModeKey, isOn);
    m_isOnlineLevelMode = isOn;
}

E_OnlineServer OnlineLevelConfig::EServer() {
    m_server = static_cast<E_OnlineServer>(Prefs::GetOrSetInt(kServerKey, static_cast<int>(m_server)));
    return m_server;
}

void OnlineLevelConfig::SetEServer(E_OnlineServer server) {
    Prefs::SetInt(kServerKey, static_cast<int>(server));
    m_server = server;
}

const std::string& OnlineLevelConfig::GetServerUrl() {
    if (m_onlineServerDomain.empty() && EServer() == E_OnlineServer::E_INTRANET)
        m_onlineServerDomain = DeveloperSettings::Instance().intranetLevelServer;
    return m_onlineServerDomain;
}

Ref<OnlineLevelData> OnlineLevelManifest::GetLevelDataByLevelID(int levelID) {
    if (m_byId.empty()) {
        decltype(m_byId) byId;
        for (const Ref<OnlineLevelData>& level : LevelInfo) byId.Add(level->LevelID, level);
        m_byId = std::move(byId);
    }
    return m_byId.ValueOr(levelID);
}

void DescribeOnlineLevels(TypeRegistry& types) {
    using Self = OnlineLevelConfig;
    types.NativeEnum<E_OnlineServer>("E_OnlineServer", {{"E_INTRANET", E_OnlineServer::E_INTRANET}});
    types.NativeClass<Self>("OnlineLevelConfig")
        .Field("m_server", &Self::m_server)
        .Field("m_isOnlineLevelMode", &Self::m_isOnlineLevelMode)
        .Field("m_onlineServerDomain", &Self::m_onlineServerDomain)
        .Field("LevelManifestName", &Self::LevelManifestName);
}

}  // namespace brannock::devtools
