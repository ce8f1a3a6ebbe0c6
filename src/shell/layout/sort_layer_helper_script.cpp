/*
 * Writes one sorting layer and order to a stored list of renderers. Collect fills the list and
 * Apply writes to it, so Collect must come first.
 */
#include "shell/layout/sort_layer_helper_script.h"

namespace YUVEX::MODULE {

void SortLayerHelperScript::Describe(Type<SortLayerHelperScript>& type) {
    type.Field("autoSet", &SortLayerHelperScript::autoSet)
        .Field("layerName", &SortLayerHelperScript::layerName)
        .Field("layerValue", &SortLayerHelperScript::layerValue);
}

void SortLayerHelperScript::OnCreate() {
    if (!autoSet) return;
    Collect();
    Apply();
}

void SortLayerHelperScript::OnStart() {
    // Collects a second time, to take in renderers added since creation; without autoSet this too
    // does nothing.
    OnCreate();
}

void SortLayerHelperScript::SetLayerName(std::string name) {
    layerName = std::move(name);
    Collect();
    Apply();
}

void SortLayerHelperScript::SetLayerValue(int value) {
    layerValue = value;
    // Before any Collect the list is empty, and the value is only kept for a later Apply.
    Apply();
}

void SortLayerHelperScript::Collect() {
    renderers.clear();
    for (Renderer* renderer : Owner().GetAllInChildren<Renderer>()) renderers.emplace_back(*renderer);
}

void SortLayerHelperScript::Apply() {
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer) continue;
        renderer->SetSortingLayer(layerName);
        renderer->sortingOrder = layerValue;
    }
}

}  // namespace YUVEX::MODULE
