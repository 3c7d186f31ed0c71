// What counts as a credential in the texts that reach the log, so that every log masks the same things.
#pragma once

#include <string>
#include <string_view>

namespace brannock::inline base {

// Whether a member or parameter of that name holds a session, a token, an authorisation code, or an identifier that
// logs a player in (the save's guest identifiers and sign-in ids), whatever the letter case.
bool NamesCredential(std::string_view name);

// "***" for a credential's value, or "" when there is none, for the log lines that name one.
std::string MaskSecret(std::string_view value);

// The URL with "***" for a password before the host and for the value of every query parameter that names a
// credential.
std::string MaskUrl(std::string_view url);

}  // namespace brannock::inline base
