#pragma once

#include "engine/ui/layout_step.h"
#include "engine/ui/scroll_view.h"
#include "foundation/paging/page_indicator.h"

/// A scroll view whose content's children are pages. A flick, or a drag past half the view, turns exactly one.
class PageView : public ScrollView, public IPage, public IHoverListener, public ILayoutStep {
public:
    static void Describe(Type<PageView>& type);

    /// Sets the content's pivot and builds the dots.
    void Init();
    /// The index of the last page.
    int totalPage() const { return content ? std::max(content->Owner().ChildCount() - 1, 0) : 0; }
    int currentPage() const { return m_currentPage; }
    bool HasNextPage() const { return m_currentPage < totalPage(); }
    bool HasPrevPage() const { return m_currentPage > 0; }

    /// A page that is not there is ignored.
    void GotoPage(int pageIndex, bool anim);
    void ShowPage(int index) override { GotoPage(index, true); }
    void NextPage() { ShowPage(m_currentPage + 1); }
    void PrevPage() { ShowPage(m_currentPage - 1); }

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent&) override { m_isIn = false; }
    void OnScroll(const PointerEvent&) override {}

    Ref<PageIndicator> pageIndicator;
    /// The share of the way to the page that is glided in each frame.
    float pageDamp = 0.2f;
    /// Whether a drag goes on after the finger has left the view.
    bool dragEnableOutSide = true;
    /// Runs `Init` whenever the number of pages has changed.
    bool autoInit = true;
    /// The content has come to rest.
    Event<> onScrollOver;
    Event<> onPageChange;

private:
    void OnLateFrame() override;
    void OnLayout() override;

    int Axis() const { return horizontal ? 0 : 1; }
    /// Positive towards the later pages.
    float Onwards(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }
    void GlideToPage();

    int m_currentPage = 0;
    int initialisedPages = 0;
    bool m_drag = false;
    bool m_isIn = false;
    bool gliding = false;
    double m_dragTime = 0;
    /// The content's place when the drag began, and at the current page.
    Vec2 m_contentPos{0};
    Vec2 m_end{0};
};
