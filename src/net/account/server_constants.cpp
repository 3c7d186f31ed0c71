#include "net/account/server_constants.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "core/tools/public_tools.h"
#include "engine/assets/assets.h"
#include "engine/prefs/prefs.h"
#include "net/json/replies.h"

namespace brannock::net {
namespace {

constexpr auto kStoredKey = "GameServerConst";
constexpr auto kDefaultsPath = "Assets/Brannock/Res/Config/ServerConstConfig.asset";

using Layer = OrderedMap<std::string, OptionalText>;

// A layer as it is stored (`StorageServerConst`), and as the defaults are written.
struct ConfigKVPairs {
    static void Fields(auto& self, auto&& field) {
        field("keys", self.keys);
        field("values", self.values);
    }

    std::vector<std::string> keys;
    std::vector<OptionalText> values;
};

const Ref<Dictionary<std::string, OptionalText>> serverConstDic = MakeRef<Dictionary<std::string, OptionalText>>();
// `localStorageDic` keeps its keys once each and in order, as the two aligned lists of `StorageServerConst` do.
Layer localStorageDic, defaultValueDic;

// The first of two equal keys wins.
Layer ReadLayer(std::string_view source, auto&& readJson) {
    try {
        const auto pairs = FromJson<ConfigKVPairs>(readJson());
        if (pairs.values.size() < pairs.keys.size()) throw Error(ErrorKind::Format, "A key has no value.");
        Layer layer;
        for (size_t i = 0; i < pairs.keys.size(); ++i) {
            if (!layer.Contains(pairs.keys[i])) layer.Add(pairs.keys[i], pairs.values[i]);
        }
        return layer;
    } catch (const Error& error) {
        Log::Error("The server constants in {} cannot be read: {}", source, error.what());
        return {};
    }
}

}  // namespace

void TSServerConstExtension::Init(const Action& onLoadDoneCallBack) {
    if (const std::string stored = engine::Prefs::GetString(kStoredKey); !stored.empty()) {
        localStorageDic = ReadLayer(kStoredKey, [&] { return Json::Parse(stored); });
    }
    defaultValueDic = ReadLayer(kDefaultsPath, [] { return engine::Assets::ReadJson(kDefaultsPath); });
    onLoadDoneCallBack.CallIfSet();
}

void TSServerConstExtension::SetServerConstData(const std::vector<ConstData>& datas) {
    localStorageDic.Clear();
    for (const auto& [key, value] : datas) localStorageDic.Set(key, value);
    static_cast<Layer&>(*serverConstDic) = localStorageDic;
    engine::Prefs::SetString(
        kStoredKey, ToJson(ConfigKVPairs{localStorageDic.Keys(), localStorageDic.Values()}, {.asciiOnly = true}));
}

OptionalText TSServerConstExtension::GetServerConst(const std::string& serverKey) {
    for (const Layer* layer : {static_cast<Layer*>(&*serverConstDic), &localStorageDic, &defaultValueDic}) {
        if (const OptionalText* value = layer->Find(serverKey)) return *value;
    }
    return std::nullopt;
}

bool TSServerConstExtension::HasConst(const std::string& serverKey) { return serverConstDic->Contains(serverKey); }

void ApplyServerConstants(const std::vector<ConstData>& datas) {
    TSServerConstExtension::SetServerConstData(datas);
    core::PublicTools& tools = core::PublicTools::Instance();
    tools.SetNetBiLogState(TSServerConstExtension::GetServerConst("NetStateBiLog"));
    tools.SetConnectTimeOut(TSServerConstExtension::GetServerConst("WebSocketConnectTimeOutLimit"));
}

void DescribeServerConstants(TypeRegistry& types) {
    types.Class<ConstData>("ConstData")
        .Constructor<>()
        .Property("key", &ConstData::key)
        .Property("value", &ConstData::value);
    types.Facade("TSServerConstExtension")
        .Static("Init", &TSServerConstExtension::Init, {nullptr})
        .Static("SetServerConstData",
                [](const std::optional<std::vector<ConstData>>& datas) {
                    TSServerConstExtension::SetServerConstData(datas.value_or(std::vector<ConstData>()));
                })
        .Static("GetServerConst", &TSServerConstExtension::GetServerConst)
        .Static("HasConst", &TSServerConstExtension::HasConst)
        .StaticProperty(
            "serverConstDic", [] { return serverConstDic; },
            [](const Layer& layer) { static_cast<Layer&>(*serverConstDic) = layer; });
}

}  // namespace brannock::net
