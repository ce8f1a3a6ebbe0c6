#pragma once

#include <algorithm>
#include <bit>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/frame.h"

namespace ZQFramework {

template <class T>
using BufferPoolNodeList = std::vector<T>;

/// The spare arrays of all `BetterList<T>`s, by exact length. Main thread only.
template <class T>
class BufferPool {
public:
    struct Buffer {
        std::unique_ptr<T[]> items;
        int length = 0;
    };

    /// After this many frames without use, spare arrays are freed, unless their length is a power of two.
    static constexpr int COLLECT_CONDITION = 12000;

    static BufferPool& Shared() {
        // Never destroyed: static lists give their arrays back while the process ends.
        static BufferPool& pool = *new BufferPool;
        return pool;
    }

    /// The shortest spare array of at least `minimum`, else a new one of the `desired` length.
    Buffer TakeAtLeast(int minimum, int desired) {
        const auto hasSpare = [](const BufferPoolNode& node) { return !node.bufferPool.empty(); };
        CleanOneEntry();
        const auto found = std::find_if(FirstFrom(minimum), bufferMap.end(), hasSpare);
        return TakeExactly(found != bufferMap.end() ? found->bufferLength : desired);
    }

    Buffer TakeExactly(int length) {
        auto& spares = Entry(length).bufferPool;
        if (spares.empty()) return {std::make_unique<T[]>(length), length};
        Buffer buffer{std::move(spares.back()), length};
        spares.pop_back();
        return buffer;
    }

    void GiveBack(Buffer buffer) {
        if (buffer.items) Entry(buffer.length).bufferPool.push_back(std::move(buffer.items));
    }

private:
    struct BufferPoolNode {
        int bufferLength = 0;
        int64_t lastUsedFrame = 0;
        std::vector<std::unique_ptr<T[]>> bufferPool;
    };

    auto FirstFrom(int length) {
        return std::ranges::lower_bound(bufferMap, length, {}, &BufferPoolNode::bufferLength);
    }

    BufferPoolNode& Entry(int length) {
        CleanOneEntry();
        auto node = FirstFrom(length);
        if (node == bufferMap.end() || node->bufferLength != length) node = bufferMap.insert(node, {length});
        node->lastUsedFrame = frame::Count();
        return *node;
    }

    void CleanOneEntry() {
        const int64_t now = frame::Count();
        if (std::exchange(lastCleanFrame, now) == now || bufferMap.empty()) return;
        if (collectIndex >= bufferMap.size()) collectIndex = 0;
        BufferPoolNode& node = bufferMap[collectIndex++];
        if (std::has_single_bit(static_cast<unsigned>(node.bufferLength))) return;
        if (now - node.lastUsedFrame < COLLECT_CONDITION) return;
        node.bufferPool.clear();
        node.lastUsedFrame = now;
    }

    /// Shortest first.
    BufferPoolNodeList<BufferPoolNode> bufferMap;
    size_t collectIndex = 0;
    int64_t lastCleanFrame = 0;
};

}  // namespace ZQFramework
