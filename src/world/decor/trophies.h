#pragma once

#include "engine/scene/component.h"
#include "world/camera/x_span.h"

/// The shelf that shows the trophies won at basketball.
class Trophies : public Component {
public:
    static void Describe(Type<Trophies>& type);

    /// Shows as many as the saved data says, and with any makes room for the whole shelf.
    void InitTrophies();
    void HideAll();
    /// Null when none has been won.
    Node* Newest() const { return trophieLevel > 0 ? trophies[trophieLevel - 1].Get() : nullptr; }
    XSpan GetMinMax() const { return XSpan::OfShown(trophies); }

private:
    void OnCreate() override { HideAll(); }
    void DisplayShelf();
    void DisplayTrophies();

    /// In the order in which they are won.
    std::vector<Ref<Node>> trophies;
    int trophieLevel = 0;
};
