// The text cipher and the compressor of the asset tools.
#pragma once

#include "base/text.h"

namespace brannock::core {

// AES-128 in ECB mode with PKCS#7 padding, under the "key" of Settings/EncryptDecrypt.json. It only obscures:
// equal blocks stay equal and nothing is authenticated. Damaged input is a format error.
namespace EncryptDecrypt {

// Texts to and from Base64. An empty text gives nothing.
OptionalText Encrypt(std::string_view text);
OptionalText Decrypt(std::string_view base64);
Bytes EncryptBytes(std::span<const uint8_t> bytes);
Bytes DecryptBytes(std::span<const uint8_t> bytes);
// Makes the encryptor and the decryptor from the key of the setting, which the transforms make on first use.
void Init();

}  // namespace EncryptDecrypt

namespace GZipUtility {

Bytes Compress(std::span<const uint8_t> bytes);
Bytes Decompress(std::span<const uint8_t> bytes);

}  // namespace GZipUtility
}  // namespace brannock::core
