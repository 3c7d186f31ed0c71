/*
 * Turns bytes and texts into AES-128 ciphertext and back, and passes gzip work on to the codec.
 * The text functions wrap the byte functions in Base64, and both directions run through Transform,
 * which is told apart only by the context it is given. The two contexts are shared state, filled
 * through Init by the first transform that finds its own missing. Each transform restarts and
 * advances its context, so two in the same direction must not overlap.
 */
#include "core/utils/cipher.h"

#include <openssl/evp.h>

#include "base/codec.h"
#include "engine/assets/assets.h"

namespace brannock::core {
namespace {

constexpr size_t kBlockSize = 16;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The encryptor and the decryptor, made together by `Init`.
Context encryptor(nullptr, EVP_CIPHER_CTX_free), decryptor(nullptr, EVP_CIPHER_CTX_free);

// AES-128 reads sixteen bytes of key whatever the setting holds, so a shorter text would key it with what lies beyond.
Bytes ReadKey() {
    const Json key = engine::Assets::ReadJson("Settings/EncryptDecrypt.json")["key"];
    if (!key.IsText() || key.AsText().size() != kBlockSize) {
        throw Error(ErrorKind::Format, "Settings/EncryptDecrypt.json: key: Expected a text of 16 bytes.");
    }
    return ToBytes(key.AsText());
}

Context MakeTransform(const Bytes& key, bool encrypts) {
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encrypts)) {
        throw Error(ErrorKind::InvalidOperation, "The cipher could not be made.");
    }
    return context;
}

Bytes Transform(std::span<const uint8_t> input, Context& transform) {
    // `transform` refers to one of the shared contexts, so it is filled once Init returns.
    if (!transform) EncryptDecrypt::Init();
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become
    // 32.
    Bytes output(input.size() + kBlockSize);
    int body = 0, tail = 0;
    // Each input starts afresh, under the key that `Init` gave.
    if (!EVP_CipherInit_ex(transform.get(), nullptr, nullptr, nullptr, nullptr, -1) ||
        !EVP_CipherUpdate(transform.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(transform.get(), output.data() + body, &tail)) {
        throw Error(ErrorKind::Format, "The data is damaged, or was encrypted with another key.");
    }
    output.resize(body + tail);
    return output;
}

std::string ToBase64(const Bytes& bytes) {
    // Four characters for every three bytes begun, plus the NUL that EVP_EncodeBlock writes: 16
    // bytes need 6 * 4 + 1 = 25. The returned length, 24, leaves the NUL out.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text) {
    text = Trim(text);
    Bytes bytes(text.size());
    const int size = EVP_DecodeBlock(bytes.data(), ToBytes(text).data(), static_cast<int>(text.size()));
    if (size <= 0) throw Error(ErrorKind::Format, "The text is not Base64.");
    // EVP_DecodeBlock counts padding as zero bytes, so "QQ==" decodes to 3 and loses one for each
    // '=', leaving 1. This needs the text trimmed, since it looks at the last characters.
    bytes.resize(size - text.ends_with('=') - text.ends_with("=="));
    return bytes;
}

}  // namespace

namespace EncryptDecrypt {

OptionalText Encrypt(std::string_view text) {
    return text.empty() ? std::nullopt : OptionalText(ToBase64(EncryptBytes(ToBytes(text))));
}

OptionalText Decrypt(std::string_view base64) {
    return base64.empty() ? std::nullopt : OptionalText(AsText(DecryptBytes(FromBase64(base64))));
}

Bytes EncryptBytes(std::span<const uint8_t> bytes) { return Transform(bytes, encryptor); }

Bytes DecryptBytes(std::span<const uint8_t> bytes) { return Transform(bytes, decryptor); }

void Init() {
    const Bytes key = ReadKey();
    // Both are made before either is stored, so a failure leaves the earlier pair in use.
    Context madeEncryptor = MakeTransform(key, true), madeDecryptor = MakeTransform(key, false);
    encryptor = std::move(madeEncryptor);
    decryptor = std::move(madeDecryptor);
}

}  // namespace EncryptDecrypt

Bytes GZipUtility::Compress(std::span<const uint8_t> bytes) { return ToBytes(Gzip(AsText(bytes))); }

Bytes GZipUtility::Decompress(std::span<const uint8_t> bytes) { return ToBytes(Gunzip(AsText(bytes))); }

}  // namespace brannock::core
