#include "net/json/message_parser.h"

#include <unordered_map>

#include "base/reflection/type_registry.h"
#include "core/utils/reflection_helper.h"
#include "net/json/replies.h"
#include "net/json/requests.h"

namespace brannock::net {
namespace {

template <class T>
void ReadValue(const Json& json, T& value) {
    ReadJson(json, value);
}

template <JsonRecord T>
void ReadValue(const Json& json, std::vector<T>& records);

// Unlike `ReadJson`, this matches members whatever their letter case.
template <JsonRecord T>
void ReadRecord(const Json& json, T& record) {
    for (const auto& member : json.Members()) {
        T::Fields(record, [&](std::string_view name, auto& value) {
            if (name.size() == member.first.size() && EqualsIgnoreCase(name, member.first))
                ReadValue(member.second, value);
        });
    }
}

template <JsonRecord T>
void ReadValue(const Json& json, std::vector<T>& records) {
    records.clear();
    for (const Json& item : json.Items()) ReadRecord(item, records.emplace_back());
}

using Reader = decltype(BrannockMessageAttribute::read);

template <class T>
Ref<S2CMessageBase> ReadReply(const Json& json) {
    Ref<T> reply = MakeRef<T>();
    ReadRecord(json, *reply);
    return reply;
}

// `m_messageMapper`. Empty until the HTTPS transport starts: a reply parsed before then arrives as `SCUniversal`.
std::unordered_map<std::string, Reader>& MessageMapper() {
    static std::unordered_map<std::string, Reader> mapper;
    return mapper;
}

template <class... Replies>
void Mark(TypeRegistry& types) {
    (types.NativeClass<Replies, S2CMessageBase>(Replies::MessageID)
         .Mark(BrannockMessageAttribute{.read = &ReadReply<Replies>}),
     ...);
}

// A request is no reply, so its mark has no reader, and a reply that names one arrives as `SCUniversal`.
template <class... Requests>
void MarkRequests(TypeRegistry& types) {
    types.NativeClass<C2SMessageBase, MessageBase>("C2SMessageBase");
    (types.NativeClass<Requests, C2SMessageBase>(Requests::MessageID).Mark(BrannockMessageAttribute{.read = nullptr}),
     ...);
}

Reader FindReader(std::string_view name) {
    const auto found = MessageMapper().find(std::string(name));
    return found == MessageMapper().end() ? nullptr : found->second;
}

Ref<S2CMessageBase> Wrap(std::string_view text) {
    const auto reply = MakeRef<SCUniversal>();
    reply->MessageContent = text;
    return reply;
}

}  // namespace

// Being listed here is what carrying `BrannockMessageAttribute` is: the class's name is its reply's.
void DescribeReplies(TypeRegistry& types) {
    Mark<SCLogin, SCBindUser, SCUnboundUser, SCGetConst, SCGetMaintain, SCCheckVersion, SCCheckDevice, SCSyncPlayData,
         SCGMGetPlayData, SCWsLogin, SCWsHeartBeat, SCWsKickOffClient, SCWsItemChanged, SCWsFirebaseToken,
         SCWsGetGoodCounts, SCWsGetTaskData, SCWsTaskOp, SCWsCompleteTask, SCWsTaskReward, SCWsTaskStatus, SCWsTaskSync,
         SCWsTaskVersion, SCTriggerTask>(types);
    MarkRequests<CSBindUser, CSCheckVersion, CSStar>(types);
}

// A second call finds the table filled and leaves it, so that a process may start the network facade more than once.
void MessageParser::InitializeMessageParser() {
    if (!MessageMapper().empty()) return;
    const auto marked =
        core::ReflectionHelper::GetAssemblyCustomAttributeTypeList<BrannockMessageAttribute>(&TypeOf<S2CMessageBase>());
    for (const Type* reply : marked) {
        if (!MessageMapper().emplace(reply->name, reply->Annotation<BrannockMessageAttribute>()->read).second)
            throw Error(ErrorKind::DuplicateKey, reply->name);
    }
}

Ref<S2CMessageBase> MessageParser::ParseMessage(std::string_view text) {
    const Json json = Json::Parse(text), name = json["name"], code = json["code"];
    if (name.IsNull() || code.IsNull()) throw Error(ErrorKind::Format, "A reply needs a \"name\" and a \"code\".");
    const Reader read = name.IsText() ? FindReader(name.AsText()) : nullptr;
    Ref<S2CMessageBase> reply = read ? read(json) : Wrap(text);
    reply->SetResponseCode(FromJson<int>(code));
    return reply;
}

}  // namespace brannock::net
