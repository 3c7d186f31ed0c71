// Addresses that are handed to other apps.
#pragma once

#include <string>
#include <string_view>

namespace brannock::platform {

// The text with what a URI cannot hold escaped. A text that is no absolute URI is a format error.
std::string AbsoluteUri(std::string_view text);
// The text escaped as a value of a posted form.
std::string FormValue(std::string_view text);

}  // namespace brannock::platform
