/*
 * Combines the game's settings record with choices kept in the preferences. For the two server
 * types the preference wins and the record supplies the fallback, while the debug and log switches
 * live in the preferences alone. The address lookups turn the selected server type into text and
 * use it as the key into the server table, so that text has to match the table's keys. The last
 * part registers the records and enums by name and gives scripts a few read-out properties.
 */
#include "core/config/game_config.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "engine/prefs/prefs.h"
#include "framework/resource_component.h"

namespace brannock::core {
namespace {

namespace Prefs = engine::Prefs;

// The pointer to member lets one lookup serve all three kinds of address. A server type without an
// entry is logged and gives an empty text; an entry whose address is empty is returned as it is,
// with no log line.
std::string UrlOf(ServerType type, std::string UrlConfig::*url, fmt::format_string<const std::string&> missingText) {
    const std::string name = ToText(type);
    if (const UrlConfig* urls = Servers::Instance().servers.Find(name)) return urls->*url;
    Log::Error(missingText, name);
    return "";
}

void DescribeEnums(TypeRegistry& types) {
    types.NativeEnum<ServerType>("ServerType", {{"GlobalDomain", ServerType::GlobalDomain},
                                                {"LocalDomain", ServerType::LocalDomain},
                                                {"GlobalDomain2", ServerType::GlobalDomain2},
                                                {"LocalDomain2", ServerType::LocalDomain2},
                                                {"GlobalDomain3", ServerType::GlobalDomain3},
                                                {"LocalDomain3", ServerType::LocalDomain3},
                                                {"DevDomainA", ServerType::DevDomainA},
                                                {"DevDomainB", ServerType::DevDomainB},
                                                {"None", ServerType::None}});
    types.NativeEnum<EmGMServerType>("EmGMServerType",
                                     {{"LOCAL", EmGMServerType::LOCAL}, {"GLOBAL", EmGMServerType::GLOBAL}});
    types.NativeEnum<GameModeType>(
        "GameModeType", {{"OfflineModel", GameModeType::OfflineModel}, {"OnlineModel", GameModeType::OnlineModel}});
    types.Enum<LangType>(
        "LangType", {{"NONE", LangType::NONE}, {"EN", LangType::EN}, {"CHN", LangType::CHN}, {"DE", LangType::DE}});
}

}  // namespace

ServerType GameConfig::serverType() const {
    // The record's value counts only while nothing is stored under the key. Once a type has been
    // set, editing the settings file no longer changes the selection.
    return static_cast<ServerType>(Prefs::GetInt(ServerTypeKey, static_cast<int>(_serverType)));
}

// The assignment inside the call updates the record and the preference together, so the fallback
// and the stored value agree for the rest of the run.
void GameConfig::SetServerType(ServerType type) { Prefs::SetInt(ServerTypeKey, static_cast<int>(_serverType = type)); }

EmGMServerType GameConfig::GMServerType() const {
    // Kept under its own key, so the GM server is chosen independently of the game server.
    return static_cast<EmGMServerType>(Prefs::GetInt(GmServerTypeKey, static_cast<int>(_GmServerType)));
}

void GameConfig::SetGMServerType(EmGMServerType type) {
    Prefs::SetInt(GmServerTypeKey, static_cast<int>(_GmServerType = type));
}

// Only a stored 1 means on; any other number reads as off.
bool GameConfig::DebugEnable() const { return Prefs::GetInt("IsDebug") == 1; }

// The bool is converted to 1 or 0, which is what the getter compares with.
void GameConfig::SetDebugEnable(bool enable) { Prefs::SetInt("IsDebug", enable); }

// The fallback of 1 keeps logging on until it has been switched off explicitly.
bool GameConfig::LogEnable() const { return Prefs::GetInt("LogEnable", 1) == 1; }

void GameConfig::SetLogEnable(bool enable) { Prefs::SetInt("LogEnable", enable); }

// Whatever record they are called on, the lookups take the selected server type from the shared one.
std::string GameConfig::GetServerUrl() const {
    return UrlOf(Instance().serverType(), &UrlConfig::http, "server {0} url is null");
}

std::string GameConfig::GetServerWSUrl() const {
    return UrlOf(Instance().serverType(), &UrlConfig::ws, "server {0} url is null");
}

std::string GameConfig::GetClanServerUrl() const {
    return UrlOf(Instance().serverType(), &UrlConfig::clanServer, " clan server {0} url is null");
}

std::string GameConfig::GetGMServerUrl() const {
    // Unlike the lookups above, this one uses the record it is called on, both for the fallback
    // choice and for the addresses, and it does not go through the server table.
    switch (GMServerType()) {
        case EmGMServerType::LOCAL: return LOCAL_GM;
        case EmGMServerType::GLOBAL: return GLOBAL_GM;
        // Reached when the stored number matches neither enumerator, since the getter casts it
        // unchecked. The empty text is returned without a log line.
        default: return "";
    }
}

// Everything except the three global domains counts as intranet, including the dev domains and
// `None`. A new public server type must be added to this test, or it will be treated as intranet.
bool GameConfig::IsIntranetServerDomain() const {
    const ServerType type = serverType();
    return type != ServerType::GlobalDomain && type != ServerType::GlobalDomain2 && type != ServerType::GlobalDomain3;
}

void DescribeGameConfig(TypeRegistry& types) {
    DescribeEnums(types);
    types.NativeClass<UrlConfig>("UrlConfig")
        .Field("http", &UrlConfig::http)
        .Field("ws", &UrlConfig::ws)
        .Field("clanServer", &UrlConfig::clanServer);
    types.NativeClass<Servers>("Servers")
        .Field("signingKey", &Servers::signingKey)
        .Field("servers", &Servers::servers)
        .Field("caFile", &Servers::caFile);
    // These names are the keys looked up in the settings file, so their spelling is part of the
    // file format. Correcting `RewardSucess` or `heardFrequence` only here would leave the stored
    // value unread and the field at its default.
    types.NativeClass<GameConfig>("GameConfig")
        .Field("Appid", &GameConfig::Appid)
        .Field("android_appId", &GameConfig::android_appId)
        .Field("android_appKey", &GameConfig::android_appKey)
        .Field("android_signWay", &GameConfig::android_signWay)
        .Field("android_googlePublicKey", &GameConfig::android_googlePublicKey)
        .Field("ios_appId", &GameConfig::ios_appId)
        .Field("ios_appKey", &GameConfig::ios_appKey)
        .Field("ios_signWay", &GameConfig::ios_signWay)
        .Field("defaultLangType", &GameConfig::defaultLangType)
        .Field("LOCAL_GM", &GameConfig::LOCAL_GM)
        .Field("GLOBAL_GM", &GameConfig::GLOBAL_GM)
        .Field("_GmServerType", &GameConfig::_GmServerType)
        .Field("_serverType", &GameConfig::_serverType)
        .Field("OnlineUserDataServer", &GameConfig::OnlineUserDataServer)
        .Field("cutsceneTestEnable", &GameConfig::cutsceneTestEnable)
        .Field("cutsceneTestArea", &GameConfig::cutsceneTestArea)
        .Field("RewardSucess", &GameConfig::RewardSucess)
        .Field("CurrentBuildNumber", &GameConfig::CurrentBuildNumber)
        .Field("bigMapRootConfId", &GameConfig::bigMapRootConfId)
        .Field("ZeraruMapRootConfId", &GameConfig::ZeraruMapRootConfId)
        .Field("heardFrequence", &GameConfig::heardFrequence)
        .Field("PrivacyPolicyURL", &GameConfig::PrivacyPolicyURL)
        .Field("LoginTimeOut", &GameConfig::LoginTimeOut)
        .Field("CGName", &GameConfig::CGName)
        .Field("isOpenAdsLog", &GameConfig::isOpenAdsLog)
        .Field("TaskAdcooling", &GameConfig::TaskAdcooling)
        .Field("IsTestNewTask", &GameConfig::IsTestNewTask)
        .Field("gameModel", &GameConfig::gameModel)
        .Field("StorageDataTargetVersion", &GameConfig::StorageDataTargetVersion);
    // The lambdas fetch their value when the property is read, not while types are being
    // registered. Scripts therefore see later changes to the record, and neither the settings nor
    // the resource component is touched during registration.
    types.Facade("TSGameConfigExtension")
        .StaticProperty("VekDAPPID", [] { return GameConfig::Instance().android_appId; })
        .StaticProperty("UserLanguage", [] { return static_cast<int>(GameConfig::Instance().defaultLangType); })
        .StaticProperty("GameVersion", &engine::Application::Version)
        .StaticProperty("AssetVersion", [] { return BrannockGameClient::Resource->InternalResourceVersion(); });
}

}  // namespace brannock::core
