// Turns the text of a reply into its object.
#pragma once

#include "base/json_record.h"
#include "net/json/message.h"

namespace brannock::net {

// What marks a message class of the parser's table, with the reader of the class's JSON (none for a request).
struct BrannockMessageAttribute {
    Ref<S2CMessageBase> (*read)(const Json& json);
    // No mark fills it.
    OptionalText MessageName;
};

// Describes the reply classes, each with its mark, and marks the requests `CSBindUser`, `CSCheckVersion` and `CSStar`.
void DescribeReplies(TypeRegistry& types);

}  // namespace brannock::net

namespace brannock::net::MessageParser {

// Fills the table of the marked reply classes by class name, which the HTTPS transport does when it starts.
void InitializeMessageParser();

// A name without a class gives an `SCUniversal`. Text that is no reply, or a member of the wrong type, is an error.
Ref<S2CMessageBase> ParseMessage(std::string_view text);

// A record of the class `T` with its defaults for an absent or empty text, else as the text has it. Text that is no
// JSON is an error.
template <class T>
T JsonToObject(const OptionalText& text) {
    return IsNullOrEmpty(text) ? T() : FromJson<T>(Json::Parse(*text));
}

}  // namespace brannock::net::MessageParser
