#pragma once

#include "engine/render/renderer.h"

namespace YUVEX::MODULE {

/// Gives every renderer below its node one sorting layer and order, so that a panel sorts as one.
class SortLayerHelperScript : public Component {
public:
    static void Describe(Type<SortLayerHelperScript>& type);

    const std::string& LayerName() const { return layerName; }
    /// Collects the renderers again.
    void SetLayerName(std::string name);
    int LayerValue() const { return layerValue; }
    /// For the renderers collected before.
    void SetLayerValue(int value);

private:
    void OnCreate() override;
    /// The nodes below are all there by then.
    void OnStart() override;
    void Collect();
    void Apply();

    std::vector<Ref<Renderer>> renderers;
    bool autoSet = false;
    std::string layerName = "Default";
    int32_t layerValue = 0;
};

}  // namespace YUVEX::MODULE
