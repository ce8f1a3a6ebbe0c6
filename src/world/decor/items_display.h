#pragma once

#include "engine/scene/component.h"
#include "world/camera/x_span.h"

/// The room's toys and furniture, each hidden until it has been won. A decoration's level is its place in their order.
class ItemsDisplay : public Component {
public:
    static inline Ref<ItemsDisplay> instance;

    static void Describe(Type<ItemsDisplay>& type);

    void SetItemOwnedByLevel(int level);
    /// Shows exactly those that have been won.
    void DisplayItems();
    void HideAll();

    /// What a gift of that level brings: the first decoration from there on that has not been won, or null.
    Node* GetDisplayItemByLevel(int level) const;
    Node* GiveNextInLine(int level) const { return GetDisplayItemByLevel(level + 1); }
    /// `Count` for a node that is no decoration.
    int GetToyGiftIndexByItem(const Node& item) const;
    int Count() const { return static_cast<int>(sortedObjects.size()); }
    XSpan GetMinMax() const { return XSpan::OfShown(sortedObjects); }

private:
    void OnCreate() override;

    std::vector<Ref<Node>> sortedObjects;
    bool unlockAll = false;
};
