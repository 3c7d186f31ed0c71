/*
 * Hashes, checksums, gzip and random bytes, built on OpenSSL and zlib. The one-call functions take
 * the whole input at once, while the two stream classes keep a library context between calls to
 * `Add`, so that large data can pass through in pieces. Failures are thrown as `Error`, with the
 * format kind for bad compressed data.
 */
#include "base/codec.h"

#include <memory>

#define ZLIB_CONST
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include "base/error.h"

namespace brannock::inline base {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int kGzipWindow = MAX_WBITS + 16;

std::string Digest(const EVP_MD* algorithm, std::string_view data) {
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_Digest(data.data(), data.size(), digest, &length, algorithm, nullptr)) throw Error("The digest failed.");
    return ToHex(AsText({digest, length}));
}

// Drives either direction until the stream's end. Input that is cut short or empty cannot reach
// it: `inflate` stops making progress, returns `Z_BUF_ERROR`, and that is thrown as damage.
std::string RunStream(z_stream& stream, int (*step)(z_streamp, int), std::string_view input, size_t limit) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        uint8_t chunk[16384];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        // All the input is there from the start, so `deflate` is told to finish at once; it
        // returns `Z_OK` as long as more output waits for a fresh chunk.
        status = step(&stream, step == deflate ? Z_FINISH : Z_NO_FLUSH);
        output += AsText({chunk, sizeof chunk - stream.avail_out});
        // The limit is checked after each chunk, so the output outgrows it by at most 16384 bytes.
        // With a limit of 100000, six chunks make 98304 and pass; a full seventh makes 114688 and
        // throws.
        if ((status != Z_OK && status != Z_STREAM_END) || output.size() > limit) {
            throw Error(ErrorKind::Format, "The compressed data is damaged or too large.");
        }
    }
    return output;
}

}  // namespace

std::string ToHex(std::string_view data) {
    std::string hex;
    // The cast keeps bytes from 0x80 up from counting as negative. Each byte gives two digits, so
    // 0x0a becomes `0a`.
    for (const char byte : data) fmt::format_to(std::back_inserter(hex), "{:02x}", static_cast<uint8_t>(byte));
    return hex;
}

std::string Md5(std::string_view data) { return Digest(EVP_md5(), data); }

std::string Sha256(std::string_view data) { return Digest(EVP_sha256(), data); }

uint32_t Crc32(std::string_view data) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));
}

std::string Gzip(std::string_view data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY);
    // Declared after `stream`, so it ends the stream before that goes, also when `RunStream`
    // throws.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);
    return RunStream(stream, deflate, data, SIZE_MAX);
}

std::string Gunzip(std::string_view data, size_t limit) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindow);
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    return RunStream(stream, inflate, data, limit);
}

// zlib's inner state points back at its `z_stream`, so the stream must not move; living behind a
// pointer, it keeps its address.
struct GunzipStream::State {
    State() { inflateInit2(&stream, kGzipWindow); }
    ~State() { inflateEnd(&stream); }

    z_stream stream{};
};

GunzipStream::GunzipStream() : m_state(std::make_unique<State>()) {}

GunzipStream::~GunzipStream() = default;

// Unpacks as much as the new piece allows. Data that merely stops early is no error here:
// `m_isComplete` stays false and the next call goes on.
void GunzipStream::Add(std::string_view packed, const Taker& take) {
    z_stream& stream = m_state->stream;
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    // A full chunk may leave more output waiting inside, even when all the input has gone in.
    for (bool isChunkFull = true; !m_isComplete && (stream.avail_in > 0 || isChunkFull);) {
        uint8_t chunk[16384];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR) break;  // Nothing more without more input.
        if (status != Z_OK && status != Z_STREAM_END) throw Error(ErrorKind::Format, "The compressed data is damaged.");
        m_isComplete = status == Z_STREAM_END;
        isChunkFull = stream.avail_out == 0;
        // The view points into `chunk`, so the taker must use or copy it before returning. It may
        // be empty, as when a piece held only part of the header.
        take(AsText({chunk, sizeof chunk - stream.avail_out}));
    }
    // Also catches a later call: once the stream is complete the loop is skipped, and any further
    // byte is an error.
    if (m_isComplete && stream.avail_in > 0)
        throw Error(ErrorKind::Format, "The compressed data goes on past its end.");
}

struct Sha256Stream::State {
    State() {
        if (!context || !EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr)) throw Error("The digest failed.");
    }

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

Sha256Stream::Sha256Stream() : m_state(std::make_unique<State>()) {}

Sha256Stream::~Sha256Stream() = default;

void Sha256Stream::Add(std::string_view data) {
    if (!EVP_DigestUpdate(m_state->context.get(), data.data(), data.size())) throw Error("The digest failed.");
}

// Ends the digest, so call it once, after the last `Add`. The result is 64 hex digits for
// SHA-256's 32 bytes.
std::string Sha256Stream::Finish() {
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_DigestFinal_ex(m_state->context.get(), digest, &length)) throw Error("The digest failed.");
    return ToHex(AsText({digest, length}));
}

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    // Any result but 1 means that the bytes were not filled in properly, so nothing is returned.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw Error("No random bytes are available.");
    return bytes;
}

}  // namespace brannock::inline base
