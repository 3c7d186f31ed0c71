// The bases of the game server's JSON messages. A message lists its fields once, as a JSON record does; the lists
// are in requests.h and replies.h.
#pragma once

#include "base/json_record.h"
#include "base/text.h"

namespace brannock::net {

// What every HTTPS request says about the client. Set once at launch.
namespace MessageHeaderInfo {
inline OptionalText appVer, assetVer, isDebug, language;
}

// Who is playing. Set by the login.
namespace MessageHeader {
inline OptionalText UserIdentifierID, DeviceID;
inline int UserID = 0;
}  // namespace MessageHeader

class MessageBase : public Object {
public:
    // The wire form: compact, pure ASCII, with "name" last.
    virtual std::string Serialize() const;

    OptionalText name;

protected:
    MessageBase() = default;
    explicit MessageBase(OptionalText messageName) : name(std::move(messageName)) {}
    virtual void WriteFields(JsonWriter&) const {}
    virtual void WriteHeader(JsonWriter&) const {}
};

// A request that travels as an HTTPS POST. It keeps the header values of the moment it was made.
class C2SMessageBase : public MessageBase {
public:
    // The number by which the data SDK, and so the game server, knows the game.
    const std::string VekDAppID{"100112"}, appChannel{"android"};
    const OptionalText appVer = MessageHeaderInfo::appVer, assetVer = MessageHeaderInfo::assetVer,
                       isDebug = MessageHeaderInfo::isDebug, language = MessageHeaderInfo::language;

protected:
    using MessageBase::MessageBase;

private:
    void WriteHeader(JsonWriter& writer) const final;
};

// A request that travels on the game websocket.
class C2SWSMessagebase : public MessageBase {
protected:
    using MessageBase::MessageBase;
};

// A request that the scripts have composed: `name` holds its whole text.
class CSWsUniversalMessage final : public C2SWSMessagebase {
public:
    explicit CSWsUniversalMessage(std::string json) : C2SWSMessagebase(std::move(json)) {}
    std::string Serialize() const override { return Require(name); }
};

class S2CMessageBase : public MessageBase {
public:
    S2CMessageBase() = default;
    S2CMessageBase(OptionalText messageID, int responseCode)
        : MessageBase(std::move(messageID)), m_code(responseCode) {}

    // 0, or an `S2CStatusCode`.
    int ResponseCode() const { return m_code; }
    void SetResponseCode(int responseCode) { m_code = responseCode; }

    // A cast error for a reply of another class.
    template <std::derived_from<S2CMessageBase> Reply>
    Reply& As() {
        auto* reply = dynamic_cast<Reply*>(this);
        if (!reply) Throw(ErrorKind::Cast);
        return *reply;
    }

private:
    // `code`: the parser sets it after the fields are read, which never read it.
    int m_code = 0;
};

// Any reply that has no class of its own; the scripts read these.
struct SCUniversal final : S2CMessageBase {
    static constexpr auto MessageID = "S2CUniversal";
    SCUniversal() : S2CMessageBase(MessageID, 0) {}

    OptionalText MessageContent;

private:
    void WriteFields(JsonWriter& writer) const override { WriteJson(writer.Key("MessageContent"), MessageContent); }
};

// Makes `Self` a message of one of the three families, from its `MessageID` and its `Fields`.
template <class Self, class Family>
class Message : public Family {
public:
    static void Fields(auto&, auto&&) {}

protected:
    Message() requires std::same_as<Family, S2CMessageBase> : Family(Self::MessageID, 0) {}
    Message() : Family(Self::MessageID) {}

private:
    void WriteFields(JsonWriter& writer) const final {
        Self::Fields(static_cast<const Self&>(*this),
                     [&](std::string_view key, const auto& value) { WriteJson(writer.Key(key), value); });
    }
};

// An amount of goods.
struct Item {
    int id = 0, num = 0, subId = 0;
    static void Fields(auto& self, auto&& field) {
        field("id", self.id);
        field("num", self.num);
        field("subId", self.subId);
    }
};

void DescribeMessages(TypeRegistry& types);

}  // namespace brannock::net
