// Keeps credentials out of the log.
#pragma once

#include <string>
#include <string_view>

namespace brannock::net {

// The text with "***" for the value of every JSON member that names a session, a token, an authorisation code, or an
// identifier that logs a player in (the save's guest identifiers and sign-in ids).
// It also finds them in JSON quoted within JSON, as a save is, and in text that is malformed or cut short.
std::string MaskCredentials(std::string_view text);

}  // namespace brannock::net
