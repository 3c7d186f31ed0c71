/*
 * Carries two kinds of event between native code and scripts. Script events are checked against a
 * lowest id, made as `TSEventArgs` and queued on the bus. Asset loads go the other way: a script
 * names an asset, the resource component loads it, and the shared callbacks turn the outcome into
 * a success or failure record that is fired at once. The describe functions at the end expose the
 * records, the loader and the event ids to the scripts.
 */
#include "core/scripting/script_events.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/utils/singleton.h"
#include "framework/resource_component.h"

namespace brannock::core {
namespace {

struct LoadResouceSuccessedEventArgs : framework::GameEventArgs {
    static constexpr int EventID = HotFixBridgeEvents::LoadResouceSuccessedEventID;

    // Fills each field of a pooled record, so nothing from an earlier use shows through. A missing
    // duration is stored as -1, which tells it from a load that took 0.
    static Ref<LoadResouceSuccessedEventArgs> Create(const std::string& assetName, const Ref<Object>& asset,
                                                     std::optional<float> duration, const Value& userData) {
        const auto record = framework::ReferencePool::Acquire<LoadResouceSuccessedEventArgs>();
        record->AssetName = assetName;
        record->AssetObject = asset;
        record->Duration = duration.value_or(-1);
        record->UserData = userData;
        return record;
    }
    int Id() const override { return EventID; }
    // Assigning a fresh value puts the duration back to -1 and drops the references to the asset
    // and the user data, so a record that has been cleared does not keep them alive.
    void Clear() override { *this = {}; }

    std::string AssetName;
    Ref<Object> AssetObject;
    float Duration = -1;
    Value UserData;
};

struct LoadResouceFailureEventArgs : framework::GameEventArgs {
    // Unlike the success's, scripts may change it.
    static inline int EventID = HotFixBridgeEvents::LoadResourceFailureEventID;

    static Ref<LoadResouceFailureEventArgs> Create(const std::string& assetName, std::optional<int> errorCode,
                                                   const std::string& errorMessage, const Value& userData) {
        const auto record = framework::ReferencePool::Acquire<LoadResouceFailureEventArgs>();
        record->AssetName = assetName;
        // A script may leave out the code when it creates a record; -1 then stands for none.
        record->ErrorCode = errorCode.value_or(-1);
        record->ErrorMessage = errorMessage;
        record->UserData = userData;
        return record;
    }
    // Reads the shared static at the time of the call, so after a script changes `EventID`,
    // records that already exist report the new id too.
    int Id() const override { return EventID; }
    // The id is static and so survives this; only the record's own fields are reset.
    void Clear() override { *this = {}; }

    std::string AssetName;
    int ErrorCode = -1;
    std::string ErrorMessage;
    Value UserData;
};

// The scripts get no handle for a load; they match the results by asset name.
class HotFixResourceHelper : public LazySingleton<HotFixResourceHelper> {
public:
    // Returns nothing to the script. The answer comes as one of the two load events, and two loads
    // of the same asset give events with the same name.
    void TSLoadAsset(const std::string& assetName) {
        BrannockGameClient::Resource->LoadAsset(assetName, nullptr, m_tsLoadResouceCallback);
    }

private:
    // The same for every load.
    const framework::LoadAssetCallbacks m_tsLoadResouceCallback{{this, &HotFixResourceHelper::OnLoaded},
                                                                {this, &HotFixResourceHelper::OnFailed}};

    void OnLoaded(const std::string& name, const Ref<engine::EngineObject>& asset, float duration,
                  const Value& userData) {
        // Fired at once, inside the load's callback, whereas `FireScriptEvent` queues. Handlers
        // therefore run before the resource component gets control back.
        BrannockGameClient::Event->FireNow(this,
                                           LoadResouceSuccessedEventArgs::Create(name, asset, duration, userData));
    }
    void OnFailed(const std::string& name, framework::LoadResourceStatus status, const std::string& reason,
                  const Value& userData) {
        // The load status travels as its integer value and becomes the record's `ErrorCode`.
        BrannockGameClient::Event->FireNow(
            this, LoadResouceFailureEventArgs::Create(name, static_cast<int>(status), reason, userData));
    }
};

// The success id is registered as a constant by value, and the failure id by address, so that a
// script's assignment reaches the static that `Id` reads.
void DescribeAssetLoads(TypeRegistry& types) {
    using Success = LoadResouceSuccessedEventArgs;
    types.Class<Success, framework::GameEventArgs>("LoadResouceSuccessedEventArgs")
        .Constructor<>()
        .Constant("EventID", Success::EventID)
        .Static("Create", &Success::Create, {"assetName", "asset", "duration", "userData"})
        .Property("AssetName", &Success::AssetName)
        .Property("AssetObject", &Success::AssetObject)
        .Property("Duration", &Success::Duration)
        .Property("UserData", &Success::UserData);
    using Failure = LoadResouceFailureEventArgs;
    types.Class<Failure, framework::GameEventArgs>("LoadResouceFailureEventArgs")
        .Constructor<>()
        .StaticProperty("EventID", &Failure::EventID)
        .Static("Create", &Failure::Create, {"assetName", "errorCode", "errorMessage", "userData"})
        .Property("AssetName", &Failure::AssetName)
        .Property("ErrorCode", &Failure::ErrorCode)
        .Property("ErrorMessage", &Failure::ErrorMessage)
        .Property("UserData", &Failure::UserData);
    types.Class<HotFixResourceHelper>("HotFixResourceHelper")
        .StaticProperty("Instance", &HotFixResourceHelper::Instance)
        .Method("TSLoadAsset", &HotFixResourceHelper::TSLoadAsset, {"assetName"});
}

}  // namespace

Ref<TSEventArgs> TSEventArgs::Create(int eventID, OptionalText eventContent) {
    // The bound itself is accepted: 59999 is refused with null, 60000 passes. This keeps script
    // events apart from ids below the range.
    if (eventID < TS_MESSAGE_START_ID) {
        Log::Error("TS消息ID错误，ID必须 > 60000");
        return nullptr;
    }
    // Made anew for each event, not acquired from the pool as the load records are.
    const auto record = MakeRef<TSEventArgs>();
    record->m_eventID = eventID;
    record->m_notifyContent = std::move(eventContent);
    return record;
}

void FireScriptEvent(int eventID, OptionalText content, const Ref<Object>& sender) {
    // A refused id has already been logged by `Create`, so the null record is simply dropped here.
    if (const auto record = TSEventArgs::Create(eventID, std::move(content)))
        BrannockGameClient::Event->Fire(sender, record);
}

void DescribeScriptEvents(TypeRegistry& types) {
    types.Class<TSEventArgs, framework::GameEventArgs>("TSEventArgs")
        .Constructor<>()
        .Constant("TS_MESSAGE_START_ID", TSEventArgs::TS_MESSAGE_START_ID)
        .Static("Create", &TSEventArgs::Create, {"eventID", "eventContent"})
        .Property("MessageContent", &TSEventArgs::MessageContent);
    auto ids = types.Facade("HotFixBridgeEvents");
// Expands once per entry of the event list, so an entry `Foo` with id 60001 becomes
// `ids.Constant("Foo", 60001)`. An event added to the list reaches the scripts without a change
// here.
#define BRANNOCK_DESCRIBE(name, id) ids.Constant(#name, id);
    BRANNOCK_SCRIPT_EVENTS(BRANNOCK_DESCRIBE)
#undef BRANNOCK_DESCRIBE
    DescribeAssetLoads(types);
}

}  // namespace brannock::core
