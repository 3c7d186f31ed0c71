/*
 * Moves, grows and empties a list that holds one child in place and more in a block. `m_one` and
 * `m_many` share their bytes and `m_roomBits` tells which is alive, so a switch must destroy
 * `m_one` before the pointer is written, and construct it again after. Erasing never goes back
 * from the block to the single place.
 */
#include "engine/scene/transform_list.h"

#include "engine/scene/transform.h"

namespace brannock::engine {
namespace {

using Allocator = std::allocator<Ref<Transform>>;

}  // namespace

TransformList::TransformList(TransformList&& other) noexcept : TransformList() { *this = std::move(other); }

TransformList& TransformList::operator=(TransformList&& other) noexcept {
    if (this == &other) return *this;
    Release();
    if (other.IsApart()) {
        // Release has left an empty `m_one` here, which ends before the pointer takes its bytes.
        // The other list gets a fresh one, so that it stays usable and its destructor has
        // something to destroy.
        std::destroy_at(&m_one);
        m_many = other.m_many;
        m_roomBits = other.m_roomBits;
        std::construct_at(&other.m_one);
        other.m_roomBits = 0;
    } else {
        m_one = std::move(other.m_one);
    }
    m_count = other.m_count;
    other.m_count = 0;
    return *this;
}

void TransformList::Append(Ref<Transform> item) {
    if (m_count == kMostCount) throw Error(ErrorKind::Overflow, "A transform or a scene holds too many children.");
    // Room goes 1, 2, 4, 8: the second item finds a count of 1 and gets a block of 2, the third
    // gets one of 4.
    if (m_count == (IsApart() ? Room() : 1)) Grow();
    Items()[m_count] = std::move(item);
    ++m_count;
}

void TransformList::Erase(size_t index) {
    const std::span<Ref<Transform>> items = View();
    // Let go once the list is whole again, since that may free a transform.
    const Ref<Transform> erased = std::move(items[index]);
    std::move(items.begin() + static_cast<ptrdiff_t>(index) + 1, items.end(),
              items.begin() + static_cast<ptrdiff_t>(index));
    // Erasing index 1 of A, B, C leaves A, C and a null, since slots past the count must hold
    // nothing.
    items.back() = nullptr;
    --m_count;
}

void TransformList::Grow() {
    const uint32_t bits = m_roomBits + 1;
    Ref<Transform>* const block = Allocator().allocate(size_t{1} << bits);
    std::uninitialized_value_construct_n(block, size_t{1} << bits);
    const std::span<Ref<Transform>> items = View();
    std::move(items.begin(), items.end(), block);
    if (IsApart()) {
        FreeBlock(m_many, Room());
    } else {
        std::destroy_at(&m_one);
    }
    m_many = block;
    m_roomBits = bits;
}

void TransformList::Release() noexcept {
    if (!IsApart()) {
        m_count = 0;
        m_one = nullptr;
        return;
    }
    // Empty before the items go, since that may free a transform.
    Ref<Transform>* const block = m_many;
    // Block and room are read before `m_one` is constructed over the pointer and the bits are
    // cleared.
    const size_t room = Room();
    std::construct_at(&m_one);
    m_count = 0;
    m_roomBits = 0;
    FreeBlock(block, room);
}

void TransformList::FreeBlock(Ref<Transform>* block, size_t room) noexcept {
    std::destroy_n(block, room);
    Allocator().deallocate(block, room);
}

}  // namespace brannock::engine
