/*
 * Answers lookups of server constants from three layers in turn: the list received in this run,
 * the last list stored in the preferences, and the defaults asset. `Init` fills the lower two, so
 * a default can be found only after it. `SetServerConstData` replaces the upper two and saves the
 * list for the next run. The network settings are then taken from the same lookup, so they follow
 * the same order of layers.
 */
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

// The defaults asset's text.
struct ConfigKVPairs {
    static void Fields(auto& self, auto&& field) {
        field("keys", self.keys);
        field("values", self.values);
    }

    std::vector<std::string> keys;
    std::vector<OptionalText> values;
};

// The last list received, as two aligned lists; both are none until one is read or received.
struct StorageServerConst {
    // One listing serves both writing and reading, so the names must stay, or lists saved earlier
    // no longer read back.
    static void Fields(auto& self, auto&& field) {
        field("keys", self.keys);
        field("values", self.values);
    }

    std::optional<std::vector<std::string>> keys;
    std::optional<std::vector<OptionalText>> values;
};

// Scripts get this very dictionary, so it is refilled in place and never exchanged: the property's
// setter assigns its contents.
const Ref<Dictionary<std::string, OptionalText>> serverConstDic = MakeRef<Dictionary<std::string, OptionalText>>();
StorageServerConst localStorageDic;
Layer defaultValueDic;

template <class T>
std::optional<T> ReadOrLog(std::string_view source, auto&& readJson) {
    try {
        // The source is fetched inside the `try` as well, so an `Error` thrown on the way is
        // logged like one from the parsing.
        return FromJson<T>(readJson());
    } catch (const Error& error) {
        Log::Error("The server constants in {} cannot be read: {}", source, error.what());
        return std::nullopt;
    }
}

// The first of two equal keys wins. A list of values shorter than its keys leaves the defaults out, with a line.
Layer ReadDefaults() {
    const auto pairs = ReadOrLog<ConfigKVPairs>(kDefaultsPath, [] { return engine::Assets::ReadJson(kDefaultsPath); });
    if (!pairs) return {};
    // Three keys with two values drop the whole layer, while values beyond the last key are
    // ignored.
    if (pairs->values.size() < pairs->keys.size()) {
        Log::Error("The server constants in {} cannot be read: a key has no value.", kDefaultsPath);
        return {};
    }
    Layer layer;
    for (size_t i = 0; i < pairs->keys.size(); ++i) {
        if (!layer.Contains(pairs->keys[i])) layer.Add(pairs->keys[i], pairs->values[i]);
    }
    return layer;
}

}  // namespace

void TSServerConstExtension::Init(const Action& onLoadDoneCallBack) {
    if (const std::string stored = engine::Prefs::GetString(kStoredKey); !stored.empty()) {
        // A text that fails to read leaves `localStorageDic` as it was, and the callback still
        // comes.
        if (auto read = ReadOrLog<StorageServerConst>(kStoredKey, [&] { return Json::Parse(stored); }))
            localStorageDic = std::move(*read);
    }
    defaultValueDic = ReadDefaults();
    onLoadDoneCallBack.CallIfSet();
}

void TSServerConstExtension::SetServerConstData(const std::vector<ConstData>& datas) {
    serverConstDic->Clear();
    auto& [keys, values] = localStorageDic = {std::vector<std::string>(), std::vector<OptionalText>()};
    for (const auto& [key, value] : datas) {
        serverConstDic->Set(key, value);
        // A repeated key keeps its first place and takes the last value, so the lists stay
        // aligned: a=1, b=2, a=3 gives the keys a, b and the values 3, 2.
        if (const auto listed = std::ranges::find(*keys, key); listed != keys->end()) {
            (*values)[listed - keys->begin()] = value;
        } else {
            keys->push_back(key);
            values->push_back(value);
        }
    }
    engine::Prefs::SetString(kStoredKey, ToJson(localStorageDic, {.asciiOnly = true}));
}

OptionalText TSServerConstExtension::GetServerConst(const std::string& serverKey) {
    // The first layer that has the key decides, even when its value is none; the lower layers are
    // then not asked.
    if (const OptionalText* value = serverConstDic->Find(serverKey)) return *value;
    if (const auto& [keys, values] = localStorageDic; keys && values) {
        if (const auto listed = std::ranges::find(*keys, serverKey); listed != keys->end())
            return At(*values, listed - keys->begin());
    }
    if (const OptionalText* value = defaultValueDic.Find(serverKey)) return *value;
    return std::nullopt;
}

// Looks at the top layer alone, so it can be false for a key that `GetServerConst` answers from a
// lower one.
bool TSServerConstExtension::HasConst(const std::string& serverKey) { return serverConstDic->Contains(serverKey); }

void ApplyServerConstants(const std::vector<ConstData>& datas) {
    // Has to come first, because the network settings are read back through `GetServerConst`.
    TSServerConstExtension::SetServerConstData(datas);
    ApplyNetworkConstants();
}

void ApplyNetworkConstants() {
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
        .Static("Init", &TSServerConstExtension::Init, {"onLoadDoneCallBack"}, {nullptr})
        .Static("SetServerConstData",
                [](const std::optional<std::vector<ConstData>>& datas) {
                    // No list counts as an empty one, which clears both the received and the
                    // stored constants and leaves the defaults to answer.
                    TSServerConstExtension::SetServerConstData(datas.value_or(std::vector<ConstData>()));
                },
                {"datas"})
        .Static("GetServerConst", &TSServerConstExtension::GetServerConst, {"serverKey"})
        .Static("HasConst", &TSServerConstExtension::HasConst, {"serverKey"})
        .StaticProperty(
            "serverConstDic", [] { return serverConstDic; },
            [](const Layer& layer) { static_cast<Layer&>(*serverConstDic) = layer; });
}

}  // namespace brannock::net
