// Digests, compression and secure random bytes. Digests are lower-case hexadecimal texts.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace brannock::inline base {

std::string ToHex(std::string_view data);
std::string Md5(std::string_view data);
std::string Sha256(std::string_view data);
uint32_t Crc32(std::string_view data);

std::string Gzip(std::string_view data);
// A format error for damaged data, or for data that unpacks to more than `limit` bytes.
std::string Gunzip(std::string_view data, size_t limit = size_t{1} << 30);

Bytes SecureRandomBytes(size_t count);

}  // namespace brannock::inline base
