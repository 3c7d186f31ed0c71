// Digests, compression and secure random bytes. Digests are lower-case hexadecimal texts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/text.h"

namespace brannock::inline base {

std::string ToHex(std::string_view data);
std::string Md5(std::string_view data);
std::string Sha256(std::string_view data);
uint32_t Crc32(std::string_view data);

std::string Gzip(std::string_view data);
// A format error for damaged data, or for data that unpacks to more than `limit` bytes.
std::string Gunzip(std::string_view data, size_t limit = size_t{1} << 30);

// Gzip data that arrives in pieces, unpacked as it comes, so that neither side is ever held whole.
class GunzipStream {
public:
    using Taker = std::function<void(std::string_view unpacked)>;

    GunzipStream();
    GunzipStream(const GunzipStream&) = delete;
    ~GunzipStream();

    // Hands over what the piece unpacks to, in parts of a few kilobytes. A format error for damaged data, and for
    // data after the end.
    void Add(std::string_view packed, const Taker& take);
    bool IsComplete() const { return m_isComplete; }

private:
    struct State;
    std::unique_ptr<State> m_state;
    bool m_isComplete = false;
};

// The SHA-256 digest of data that arrives in pieces.
class Sha256Stream {
public:
    Sha256Stream();
    Sha256Stream(const Sha256Stream&) = delete;
    ~Sha256Stream();

    void Add(std::string_view data);
    std::string Finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

Bytes SecureRandomBytes(size_t count);

}  // namespace brannock::inline base
