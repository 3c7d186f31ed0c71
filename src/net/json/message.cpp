/*
 * Writes a message as one JSON object and describes the message classes to the type registry.
 * Serialize fixes the outer order and leaves two virtual steps to subclasses: WriteFields for the
 * message's own members, and WriteHeader, which adds the client's details to HTTPS requests and is
 * empty in the base.
 */
#include "net/json/message.h"

#include "base/reflection/type_registry.h"
#include "net/json/message_parser.h"
#include "net/json/requests.h"

namespace brannock::net {
std::string MessageBase::Serialize() const {
    JsonWriter writer({.asciiOnly = true});
    // An SCUniversal holding "x" comes out as {"MessageContent":"x","name":"S2CUniversal"}; its
    // response code is not among the fields written.
    WriteFields(writer.BeginObject());
    WriteHeader(writer);
    WriteJson(writer.Key("name"), name);
    return writer.EndObject().Take();
}

void C2SMessageBase::WriteHeader(JsonWriter& writer) const {
    writer.Key("VekDAppID").Text(VekDAppID).Key("appChannel").Text(appChannel);
    WriteJson(writer.Key("appVer"), appVer);
    WriteJson(writer.Key("assetVer"), assetVer);
    WriteJson(writer.Key("isDebug"), isDebug);
    WriteJson(writer.Key("language"), language);
}

void DescribeMessages(TypeRegistry& types) {
    // The registered Serialize calls the virtual one, so a CSWsUniversalMessage hands back its
    // composed text unchanged, as bytes.
    types.Class<MessageBase>("MessageBase")
        .Property("name", &MessageBase::name)
        .Method("Serialize", [](MessageBase& self) { return ToBytes(self.Serialize()); });
    types.Class<C2SWSMessagebase, MessageBase>("C2SWSMessagebase");
    types.Class<CSWsUniversalMessage, C2SWSMessagebase>("CSWsUniversalMessage").Constructor<std::string>({"json"});
    types.Class<CSLogin, MessageBase>("CSLogin")
        .Constructor<>()
        .Property("type", &CSLogin::type)
        .Property("id", &CSLogin::id)
        .Property("deviceid", &CSLogin::deviceid)
        .Property("device", &CSLogin::device);
    types.Class<S2CMessageBase, MessageBase>("S2CMessageBase")
        .Constructor<>()
        .Constructor<OptionalText, int>({"messageID", "responseCode"})
        .Property("ResponseCode", &S2CMessageBase::ResponseCode)
        .Method("SetResponseCode", &S2CMessageBase::SetResponseCode, {"responseCode"});
    types.Class<SCUniversal, S2CMessageBase>("SCUniversal")
        .Constructor<>()
        .Property("MessageContent", &SCUniversal::MessageContent);
    // Adds the reply classes, whose base S2CMessageBase is described above.
    DescribeReplies(types);
}

}  // namespace brannock::net
