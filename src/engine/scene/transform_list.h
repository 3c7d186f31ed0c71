// The children of a transform, or the roots of a scene, in order.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/object.h"

namespace brannock::engine {

class Transform;

// A house has thousands of transforms, nearly all with no child or one: none takes a block, and one child is held in
// place. From the second on, they move to a block of their own, which grows as a vector does and is kept until the
// list goes. Changes invalidate a view, so walk by index, or walk a copy, where a callback may change the list.
class TransformList {
public:
    TransformList() : m_one() {}
    TransformList(TransformList&& other) noexcept;
    TransformList& operator=(TransformList&& other) noexcept;
    ~TransformList() {
        Release();
        std::destroy_at(&m_one);
    }

    std::span<const Ref<Transform>> View() const { return {Items(), m_count}; }
    std::span<Ref<Transform>> View() { return {Items(), m_count}; }
    size_t Size() const { return m_count; }

    void Append(Ref<Transform> item);
    void Erase(size_t index);

private:
    static constexpr uint32_t kCountBits = 27, kMostCount = (1u << kCountBits) - 1;

    bool IsApart() const { return m_roomBits != 0; }
    size_t Room() const { return size_t{1} << m_roomBits; }
    const Ref<Transform>* Items() const { return IsApart() ? m_many : &m_one; }
    Ref<Transform>* Items() { return IsApart() ? m_many : &m_one; }
    void Grow();
    void Release() noexcept;
    static void FreeBlock(Ref<Transform>* block, size_t room) noexcept;

    union {
        // While there is no block.
        Ref<Transform> m_one;
        // Room for 2 to the power of `m_roomBits`, all of them constructed, and null past the count.
        Ref<Transform>* m_many;
    };
    uint32_t m_count : kCountBits = 0;
    uint32_t m_roomBits : 32 - kCountBits = 0;
};

}  // namespace brannock::engine
