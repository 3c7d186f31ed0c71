// A text that copies hold together: the names and tags of a template's objects are those of every copy of it.
#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <utility>

namespace brannock::inline base {

// Copying shares the text; it is never changed in place, so a new value never reaches another holder.
class SharedText {
public:
    // The empty text, which holds nothing.
    SharedText() = default;
    explicit SharedText(std::string_view text) : m_block(text.empty() ? nullptr : new Block{{1}, std::string(text)}) {}
    SharedText(const SharedText& other) : m_block(other.m_block) {
        if (m_block) m_block->references.fetch_add(1, std::memory_order_relaxed);
    }
    SharedText(SharedText&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    SharedText& operator=(SharedText other) noexcept {
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~SharedText() {
        if (m_block && m_block->references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete m_block;
    }

    const std::string& Get() const {
        static const std::string kEmpty;
        return m_block ? m_block->text : kEmpty;
    }

private:
    struct Block {
        std::atomic<int> references;
        const std::string text;
    };

    Block* m_block = nullptr;
};

}  // namespace brannock::inline base
