#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "foundation/collections/buffer_pool.h"

namespace ZQFramework {

/// A list whose arrays come from a pool and go back to it, so that growing and shrinking seldom allocates.
template <class T>
class BetterList {
public:
    /// Negative, zero or positive, as the left belongs before, beside or after the right.
    using CompareFunc = std::function<int(const T&, const T&)>;

    BetterList() = default;
    ~BetterList() { Release(); }
    BetterList(const BetterList&) = delete;

    int Size() const { return size; }
    int Capacity() const { return buffer.length; }
    T* begin() const { return buffer.items.get(); }
    T* end() const { return begin() + size; }

    /// Anywhere within the capacity; beyond it, this throws.
    T& operator[](int index) const {
        if (index < 0 || index >= Capacity()) throw std::out_of_range("The index lies outside the list");
        return buffer.items[index];
    }

    void Reserve(int capacity) {
        if (buffer.items && capacity <= Capacity()) return;
        const int minimum = std::max(capacity, SMALLEST);
        const int doubled = std::max(2 * Capacity(), SMALLEST);
        MoveInto(Pool().TakeAtLeast(minimum, doubled >= minimum ? doubled : minimum / SMALLEST * 2 * SMALLEST));
    }

    /// Keeps the array, and what is in it.
    void Clear() { size = 0; }
    void Release() {
        size = 0;
        MoveInto({});
    }

    void Add(T item) { Insert(size, std::move(item)); }
    void AddRange(std::span<const T> collection, int rangeCount) { InsertRange(size, collection, rangeCount); }

    /// An index outside the list appends.
    void Insert(int index, T item) {
        Reserve(size + 1);
        T* place = Holds(index) ? begin() + index : end();
        std::move_backward(place, end(), end() + 1);
        *place = std::move(item);
        ++size;
    }

    void InsertRange(int index, std::span<const T> collection, int rangeCount) {
        InsertRange(index, 0, collection, rangeCount);
    }

    /// Takes `rangeCount` items of another collection, or as many as follow the start. Throws on a bad index.
    void InsertRange(int index, int collectionStartIndex, std::span<const T> collection, int rangeCount) {
        const int available = static_cast<int>(collection.size()) - collectionStartIndex;
        if (index < 0 || index > size || collectionStartIndex < 0 || available < 0) {
            throw std::out_of_range("The range starts outside the list");
        }
        const int count = std::min(available, rangeCount);
        if (count <= 0) return;
        Reserve(size + count);
        std::move_backward(begin() + index, end(), end() + count);
        std::copy_n(collection.begin() + collectionStartIndex, count, begin() + index);
        size += count;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// -1 when it is absent.
    int IndexOf(const T& item) const {
        const T* found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index) {
        if (!Holds(index)) return;
        std::move(begin() + index + 1, end(), begin() + index);
        buffer.items[--size] = T();
    }

    std::optional<T> Pop() {
        if (size == 0) return std::nullopt;
        return std::exchange(buffer.items[--size], T());
    }

    /// Trims the array to the list, and shows that array: this is no copy.
    std::span<T> ToArray() {
        if (size == 0) Release();
        if (size < Capacity()) MoveInto(Pool().TakeExactly(size));
        return {begin(), end()};
    }

    /// Equal items keep their order. It allocates nothing, and is quick on a list that is nearly in order.
    void Sort(const CompareFunc& comparer) {
        for (T* next = begin(); next != end(); ++next) {
            for (T* at = next; at != begin() && comparer(at[-1], *at) > 0; --at) std::swap(at[-1], *at);
        }
    }

private:
    using Buffer = typename BufferPool<T>::Buffer;
    static constexpr int SMALLEST = 32;

    static BufferPool<T>& Pool() { return BufferPool<T>::Shared(); }
    bool Holds(int index) const { return index >= 0 && index < size; }

    void MoveInto(Buffer next) {
        std::move(begin(), end(), next.items.get());
        Pool().GiveBack(std::exchange(buffer, std::move(next)));
    }

    Buffer buffer;
    int size = 0;
};

}  // namespace ZQFramework
