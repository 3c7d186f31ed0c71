// The frame that carries one clan message: its whole length and its id, as little-endian 32-bit integers, then the
// payload. The development server shares it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/error.h"

namespace brannock::net {

struct ClanFrame {
    static constexpr size_t kHeaderSize = 8;
    static constexpr size_t kLargestSent = 61'440;

    // The length field is not consulted: the payload runs to the end of the websocket message.
    static ClanFrame Read(std::string_view data) {
        if (data.size() < kHeaderSize) throw Error(ErrorKind::Format, "The clan frame ends within its header.");
        uint32_t id = 0;
        for (size_t index = kHeaderSize; index > sizeof id; --index)
            id = id << 8 | static_cast<uint8_t>(data[index - 1]);
        return {static_cast<int>(id), std::string(data.substr(kHeaderSize))};
    }

    // Straight into an array of the frame's own length, which stands for `m_sendStream` and its writer.
    std::string Write() const {
        const size_t length = kHeaderSize + payload.size();
        if (length > kLargestSent) throw Error(ErrorKind::Overflow, "The clan message does not fit a frame.");
        std::string data;
        data.reserve(length);
        for (const uint32_t word : {static_cast<uint32_t>(length), static_cast<uint32_t>(id)}) {
            for (int shift = 0; shift < 32; shift += 8) data += static_cast<char>(word >> shift);
        }
        return data.append(payload);
    }

    int id = 0;
    std::string payload;
};

}  // namespace brannock::net
