#pragma once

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
    const DrawList& CollectOverlays();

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

    template <class Filter>
    const DrawList& Gather(Filter isWanted);
    static const SortingGroup* GroupAround(const Node* node);
    void Add(Sortable& subject, bool isGroup);
    void Emit(const SortingGroup* group);

    std::vector<Item> items;
    DrawList list;
};
