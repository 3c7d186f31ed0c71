// Keeps credentials out of the log.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace brannock::net {

// The text with "***" for the value of every JSON member whose name names a credential (`NamesCredential`). It also
// finds them in JSON quoted within JSON, as a save is, and in text that is malformed or cut short. In the account
// messages (the login, the binding and its undoing) the plain "id" is masked too: it logs a player in alone. Members
// named as one of `alsoKeys`, in any letter case, are masked as well, and so is the id of a developer's command
// "unbindfb <id>".
std::string MaskCredentials(std::string_view text, std::span<const std::string_view> alsoKeys = {});

}  // namespace brannock::net
