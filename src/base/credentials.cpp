/*
 * Decides by name what is a credential and replaces its value with a fixed "***". MaskUrl copies a
 * URL piece by piece, up to the query, the query, then the fragment, and asks NamesCredential
 * about each parameter. Nothing is kept between calls.
 */
#include "base/credentials.h"

#include <algorithm>

#include "base/text.h"

namespace brannock::inline base {
namespace {

// The save's guest identifiers ("m_UserServerIdentifilerDict", so spelt) and its ids at the sign-in providers each log
// a player in alone.
constexpr std::string_view kCredentialWords[] = {"session",  "token", "authorizationcode",
                                                 "identifi", "fbid",  "appleid"};

}  // namespace

// Finds a word anywhere in the name, so "accessToken" matches "token". Setting the bit of ' '
// lowers an ASCII capital; only the name is folded, so the words in the list must be lower-case.
bool NamesCredential(std::string_view name) {
    const auto sameLetter = [](char given, char lower) { return (given | ' ') == lower; };
    return std::ranges::any_of(kCredentialWords, [&](std::string_view word) {
        return name.size() >= word.size() && !std::ranges::search(name, word, sameLetter).empty();
    });
}

std::string MaskSecret(std::string_view value) { return value.empty() ? "" : "***"; }

std::string MaskUrl(std::string_view url) {
    const size_t pathEnd = std::min(url.find_first_of("?#"), url.size());
    std::string masked(url.substr(0, pathEnd));
    const size_t scheme = masked.find("://"), authority = scheme == masked.npos ? 0 : scheme + 3;
    const size_t at = masked.find('@', authority), password = masked.find(':', authority);
    if (at != masked.npos && masked.find('/', authority) > at && password < at)
        masked.replace(password + 1, at - password - 1, "***");

    const size_t fragment = std::min(url.find('#', pathEnd), url.size());
    if (pathEnd < fragment) {
        std::vector<std::string> parameters = Split(url.substr(pathEnd + 1, fragment - pathEnd - 1), '&');
        for (std::string& parameter : parameters) {
            const size_t equals = parameter.find('=');
            if (equals != parameter.npos && NamesCredential(std::string_view(parameter).substr(0, equals)))
                parameter.replace(equals + 1, parameter.npos, "***");
        }
        masked += "?" + Join(parameters, "&");
    }
    return masked.append(url.substr(fragment));
}

}  // namespace brannock::inline base
