#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_image.h"

class IPage {
public:
    virtual void ShowPage(int index) = 0;

protected:
    ~IPage() = default;
};

/// A row of dots, one for each page. Tapping one shows its page.
class PageIndicator : public Component {
public:
    static void Describe(Type<PageIndicator>& type);

    /// Does nothing unless both pictures are set.
    virtual void Build(int count);
    void ShowPage(int pageIndex);
    void OnPageItemClick(Node& dot, const PointerEvent& pointer);

    Ref<IPage> iPage;
    std::shared_ptr<Sprite> defaultState;
    std::shared_ptr<Sprite> selectedState;
    bool interactive = true;
    /// Between two dots.
    float space = 0;
    std::shared_ptr<Material> material;

protected:
    virtual Vec2 DotSize() const { return defaultState->size; }
    virtual float DotX(int index, int count) const;

private:
    UiImage& AddDot();
    void Highlight();

    int m_prevPage = 0;
    std::vector<Ref<UiImage>> children;
};
