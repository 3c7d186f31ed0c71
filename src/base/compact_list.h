// A list that takes one pointer and nothing more while it is empty, for members that most of many objects leave
// empty. Scripts, files and cloning see an array.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/reflection/convert.h"

namespace brannock::inline base {

// Its count and its items share one block on the heap. It is set as a whole, never grown.
template <class T>
class CompactList {
public:
    CompactList() = default;
    CompactList(std::initializer_list<T> items) : CompactList(std::span<const T>(items.begin(), items.size())) {}
    // Every public way of filling a list ends in the span constructor, so Make alone decides the
    // layout of a block.
    CompactList(const std::vector<T>& items) : CompactList(std::span<const T>(items)) {}
    explicit CompactList(std::span<const T> items) : m_block(Make(items)) {}
    CompactList(const CompactList& other) : CompactList(other.Items()) {}
    CompactList(CompactList&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    // The argument is taken by value, so a copy that throws does so before this list changes. The
    // old block leaves in `other` and is freed with it.
    CompactList& operator=(CompactList other) noexcept {
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~CompactList() { Free(m_block); }

    std::span<const T> Items() const {
        return m_block ? std::span<const T>(ItemsOf(m_block), m_block->size) : std::span<const T>();
    }
    const T* begin() const { return Items().data(); }
    const T* end() const { return Items().data() + Items().size(); }
    size_t size() const { return m_block ? m_block->size : 0; }
    // Enough of a test because Make gives null for no items, so a block holds at least one.
    bool empty() const { return !m_block; }
    const T& operator[](size_t index) const { return Items()[index]; }

private:
    // The items follow it.
    struct Block {
        size_t size;
    };
    // The items start right after the header, so a type with a stricter alignment than the
    // header's would land misaligned.
    static_assert(alignof(T) <= alignof(Block));

    // One cell for the header, then the items' bytes rounded up to whole cells. With an 8-byte
    // size_t, three 4-byte items take 1 + (12 + 7) / 8 = 3 cells.
    static size_t CellsFor(size_t count) { return 1 + (count * sizeof(T) + sizeof(Block) - 1) / sizeof(Block); }
    static T* ItemsOf(Block* block) { return std::launder(reinterpret_cast<T*>(block + 1)); }

    static Block* Make(std::span<const T> items) {
        if (items.empty()) return nullptr;
        std::allocator<Block> cells;
        Block* block = cells.allocate(CellsFor(items.size()));
        // When copying an item throws, uninitialized_copy has destroyed those it made, so only the
        // raw cells are left to give back.
        try {
            std::uninitialized_copy(items.begin(), items.end(), reinterpret_cast<T*>(block + 1));
        } catch (...) {
            cells.deallocate(block, CellsFor(items.size()));
            throw;
        }
        return std::construct_at(block, Block{items.size()});
    }
    static void Free(Block* block) noexcept {
        if (!block) return;
        // Read before the header is destroyed, since deallocate must be given the cell count that
        // allocate got.
        const size_t count = block->size;
        std::destroy_n(ItemsOf(block), count);
        std::destroy_at(block);
        std::allocator<Block>().deallocate(block, CellsFor(count));
    }

    Block* m_block = nullptr;
};

template <class T>
struct Convert<CompactList<T>> {
    using DescribedAs = std::vector<T>;
    static Value To(const CompactList<T>& list) {
        Value::Items values;
        values.reserve(list.size());
        for (const T& item : list) values.push_back(ToValue(item));
        return Value::Array(std::move(values));
    }
    static CompactList<T> From(const Value& value) { return CompactList<T>(FromValue<std::vector<T>>(value)); }
};

}  // namespace brannock::inline base
