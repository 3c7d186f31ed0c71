// Keeps credentials out of the log.
#pragma once

#include <string>
#include <string_view>

namespace brannock::net {

// The text with "***" for the value of every JSON member whose name names a credential (`NamesCredential`). It also
// finds them in JSON quoted within JSON, as a save is, and in text that is malformed or cut short.
std::string MaskCredentials(std::string_view text);

}  // namespace brannock::net
