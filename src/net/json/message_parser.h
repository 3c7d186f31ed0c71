// Turns the text of a reply into its object.
#pragma once

#include "net/json/message.h"

namespace brannock::net::MessageParser {

// A name without a class gives an `SCUniversal`. Text that is no reply, or a member of the wrong type, is an error.
Ref<S2CMessageBase> ParseMessage(std::string_view text);

}  // namespace brannock::net::MessageParser
