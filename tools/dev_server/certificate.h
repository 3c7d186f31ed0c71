// A self-signed certificate made on the spot, so that no key is kept in the repository.
#pragma once

#include <string>

namespace brannock::dev_server {

struct Certificate {
    // Valid for a month, for that one IP address.
    static Certificate MakeFor(const std::string& address);

    std::string pem, keyPem;
};

}  // namespace brannock::dev_server
