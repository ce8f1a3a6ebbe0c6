#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "panels/base_panel.h"

/// The parental gate: a three-digit number written out in words, to be typed on ten digit keys. A child who cannot
/// read yet cannot pass it; a grown-up passes it at once.
class ParentControlScript : public BasePanel {
public:
    static void Describe(Type<ParentControlScript>& type);

    /// Told true, once the gate has closed, when the right number was typed. A cancel tells nothing: watch `OnClosed`.
    std::function<void(bool)> OnValidated;

    static std::vector<int> GenerateNums();
    std::string GetDisplay(int inx) const;
    bool ValidateInput(const std::string& input) const;
    /// The key of that digit.
    void Press(int digit);

protected:
    Routine Begin() override;

private:
    void Pass();
    void Refuse();
    void ShowTyped();

    Ref<Text> title1;
    Ref<Text> title2;
    std::vector<Ref<Text>> displayText;
    /// The ten digit keys.
    std::vector<Ref<Node>> numBtns;
    Ref<Text> targetTexts;
    std::vector<int> targetNums;
    std::vector<int> displayNums{-1, -1, -1};
    int clickCount = 0;
    /// Keys pressed while a wrong answer shakes the panel would be counted into an attempt that it then empties.
    bool isShaking = false;
};

namespace ParentControlManager {

/// Opens a gate under `renderCanvas` (the scene's first canvas when null), flying out of `tran` when it is given.
ParentControlScript& Show(bool isLandscape, std::function<void(bool)> onValidated, Canvas* renderCanvas = nullptr,
                          Ref<Node> tran = nullptr);

}  // namespace ParentControlManager
