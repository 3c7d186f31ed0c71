#include "net/clan/msg_id.h"

#include <unordered_map>

#include <fmt/format.h>

#include "base/error.h"
#include "net/clan/msg.proto3.pb.h"

namespace brannock::net {
namespace {

using google::protobuf::Descriptor;

enum class Route { None, Native, Scripts, NativeThenScripts };

const Descriptor* FindType(int messageID) {
    static const auto typesById = [] {
        std::unordered_map<int, const Descriptor*> types;
        const auto& schema = *CSPing::descriptor()->file();
        for (int index = 0; index < schema.message_type_count(); ++index) {
            const Descriptor* type = schema.message_type(index);
            if (type->options().HasExtension(msgid)) types.emplace(type->options().GetExtension(msgid), type);
        }
        return types;
    }();
    const auto found = typesById.find(messageID);
    return found == typesById.end() ? nullptr : found->second;
}

Route RouteOf(int messageID) {
    const Descriptor* type = FindType(messageID);
    return type ? static_cast<Route>(type->options().GetExtension(msgRoute)) : Route::None;
}

}  // namespace

int MsgId::GetMessageID(const IMessage& message) {
    const auto& options = message.GetDescriptor()->options();
    if (!options.HasExtension(msgid)) Throw(ErrorKind::KeyNotFound);
    return options.GetExtension(msgid);
}

std::unique_ptr<IMessage> MsgId::Parse(int messageID, std::string_view payload) {
    const Descriptor* type = FindType(messageID);
    if (!type) throw Error(ErrorKind::KeyNotFound, fmt::format("找不到消息id:{}对应的协议解析器", messageID));
    std::unique_ptr<IMessage> message(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    if (!message->ParseFromArray(payload.data(), static_cast<int>(payload.size()))) {
        throw Error(ErrorKind::Format, fmt::format("The payload is not a valid {}.", type->name()));
    }
    return message;
}

bool MsgId::IsCSMessage(int messageID) { return RouteOf(messageID) == Route::Native || IsRouteMessage(messageID); }

bool MsgId::IsRouteMessage(int messageID) { return RouteOf(messageID) == Route::NativeThenScripts; }

}  // namespace brannock::net
