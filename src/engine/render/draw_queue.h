#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

class Node;
class Renderer;
class Sortable;
class SortingGroup;
struct CameraView;

/// Puts renderers in drawing order and gathers their triangles. Private to engine/render.
class DrawQueue {
public:
    /// The list is good until the next collection by the same queue.
    const DrawList& Collect(const CameraView& view);
    /// Collects for several cameras and the overlays at once, looking at each renderer once, and answers the lists
    /// in the same order, the overlays' last. `queues` has one more than `views`.
    static void CollectAll(std::span<const CameraView> views, std::span<DrawQueue* const> queues,
                           std::vector<const DrawList*>& lists);

private:
    /// A renderer, or a whole group.
    struct Item {
        const SortingGroup* within;
        int layer;
        int order;
        float nearness;
        uint32_t birthOrder;
        Sortable* subject;
        bool isGroup;
    };

    /// Puts what was added in drawing order, with the sorting groups, and gathers the triangles.
    const DrawList& Finish(float pixelsPerWorldUnit);
    static const SortingGroup* GroupAround(const Node* node);
    void Add(Sortable& subject, bool isGroup);
    void Emit(const SortingGroup* group);

    std::vector<Item> items;
    DrawList list;
};
