/*
 * Puts what a camera shows in drawing order and gathers its triangles. `Collect` and `CollectAll`
 * turn renderers into items, `Finish` adds the running sorting groups, sorts and empties the list,
 * and `Emit` walks the items from the ungrouped ones down into the groups. Items hold plain
 * pointers, so renderers and groups must live until `Finish` returns.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>
#include <functional>
#include <span>
#include <tuple>

#include "engine/core/guard.h"
#include "engine/core/prefetch.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

const DrawList& DrawQueue::Collect(const CameraView& view) {
    items.clear();
    for (Renderer* renderer : Renderer::All()) {
        Guarded([&] {
            if (view.Shows(*renderer)) Add(*renderer, false);
        });
    }
    return Finish(view.pixelsPerUnit);
}

void DrawQueue::CollectAll(std::span<const CameraView> views, std::span<DrawQueue* const> queues,
                           std::vector<const DrawList*>& lists) {
    for (DrawQueue* queue : queues) queue->items.clear();
    DrawQueue& overlays = *queues[views.size()];
    // The visibility test reads each renderer's node.
    const auto prefetchNode = [](const Renderer& soon) { soon.Owner().PrefetchPose(); };
    VisitAhead(Renderer::All(), prefetchNode, [&](Renderer& renderer) {
        if (!renderer.IsRunning()) return;
        bool isOverlay = false;
        Guarded([&] {
            isOverlay = renderer.IsOverlay();
            if (isOverlay) overlays.Add(renderer, false);
        });
        for (size_t index = 0; index < views.size() && !isOverlay; ++index) {
            Guarded([&] {
                if (views[index].Shows(renderer)) queues[index]->Add(renderer, false);
            });
        }
    });
    lists.clear();
    for (size_t index = 0; index < views.size(); ++index)
        lists.push_back(&queues[index]->Finish(views[index].pixelsPerUnit));
    // An overlay's world units are the screen's pixels.
    lists.push_back(&overlays.Finish(1));
}

const DrawList& DrawQueue::Finish(float pixelsPerWorldUnit) {
    // Groups are added without a visibility test; one with nothing shown inside finds an empty
    // range in `Emit`.
    for (const auto& [node, group] : SortingGroup::Running()) Add(*group, true);

    // Items of one group must lie side by side, as `Emit` finds them by binary search. The order
    // between different groups is by address and means nothing; `std::less` makes comparing
    // unrelated pointers well defined.
    const auto isBehind = [](const Item& a, const Item& b) {
        if (a.within != b.within) return std::less()(a.within, b.within);
        return std::tie(a.layer, a.order, a.nearness, a.birthOrder) <
               std::tie(b.layer, b.order, b.nearness, b.birthOrder);
    };
    if (!std::ranges::is_sorted(items, isBehind)) std::ranges::sort(items, isBehind);

    list.Clear();
    list.SetPixelsPerWorldUnit(pixelsPerWorldUnit);
    Emit(nullptr);
    return list;
}

const SortingGroup* DrawQueue::GroupAround(const Node* node) {
    const SortingGroup::ByNode& groups = SortingGroup::Running();
    for (; node && !groups.empty(); node = node->Parent()) {
        if (const auto found = groups.find(node); found != groups.end()) return found->second;
    }
    return nullptr;
}

void DrawQueue::Add(Sortable& subject, bool isGroup) {
    const Node& node = subject.Owner();
    // A z of 5 gives a nearness of -5, which sorts before the 0 of z 0 and so is drawn first,
    // beneath it. NaN counts as 0, since it would break the ordering that sorting needs.
    const float z = node.Position().z;
    // A group looks from its parent upwards: from its own node it would find itself, and `Emit`
    // would recurse without end.
    items.push_back({.within = GroupAround(isGroup ? node.Parent() : &node),
                     .layer = static_cast<int>(subject.layer),
                     .order = subject.sortingOrder,
                     .nearness = std::isnan(z) ? 0 : -z,
                     .birthOrder = subject.birthOrder,
                     .subject = &subject,
                     .isGroup = isGroup});
}

void DrawQueue::Emit(const SortingGroup* group) {
    // The items are sorted by the group they are within.
    const auto before = [](const Item& item, const SortingGroup* within) { return std::less<>()(item.within, within); };
    const auto after = [](const SortingGroup* within, const Item& item) { return std::less<>()(within, item.within); };
    const auto first = std::lower_bound(items.begin(), items.end(), group, before);
    const auto last = std::upper_bound(first, items.end(), group, after);
    for (const Item& item : std::span(first, last)) {
        if (item.isGroup) {
            // The group's contents are drawn at its own place in the order, so nothing from
            // outside comes between them.
            Emit(static_cast<const SortingGroup*>(item.subject));
            continue;
        }
        auto& renderer = static_cast<Renderer&>(*item.subject);
        // Set afresh for each renderer, because `Draw` may change the state, as a line in world
        // space does with the transform.
        list.SetTransform(renderer.Owner().WorldMatrix());
        list.SetMaterial(renderer.material.get());
        list.SetClip(std::nullopt);
        Guarded([&] { renderer.Draw(list); });
    }
}
