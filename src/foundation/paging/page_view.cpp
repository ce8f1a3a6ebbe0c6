#include "foundation/paging/page_view.h"

#include "engine/core/frame.h"
#include "engine/platform/input.h"

namespace {

constexpr float FLICK_PIXELS = 50;
constexpr double FLICK_SECONDS = 0.2;
constexpr float CLOSE_ENOUGH = 1;

}  // namespace

void PageView::Describe(Type<PageView>& type) {
    type.Base<ScrollView>()
        .Field("pageIndicator", &PageView::pageIndicator)
        .Field("pageDamp", &PageView::pageDamp)
        .Field("dragEnableOutSide", &PageView::dragEnableOutSide)
        .Field("autoInit", &PageView::autoInit)
        .Watch("currentPage", &PageView::currentPage)
        .Action("NextPage", &PageView::NextPage)
        .Action("PrevPage", &PageView::PrevPage);
}

void PageView::OnLayout() {
    if (autoInit && content && content->Owner().ChildCount() != initialisedPages) Init();
}

void PageView::Init() {
    initialisedPages = content ? content->Owner().ChildCount() : 0;
    if (initialisedPages == 0) return;
    content->SetPivot(horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
    if (m_currentPage > totalPage()) GotoPage(totalPage(), false);
    if (!pageIndicator) return;
    pageIndicator->iPage = Ref<IPage>(this, this);
    pageIndicator->Build(initialisedPages);
}

void PageView::GotoPage(int pageIndex, bool anim) {
    m_drag = false;
    if (pageIndex == m_currentPage || !content || pageIndex < 0 || pageIndex >= content->Owner().ChildCount()) return;
    m_currentPage = pageIndex;
    m_end = -UiRect::Of(content->Owner().Child(pageIndex)).AnchoredPosition();
    gliding = anim;
    if (!anim) content->SetAnchoredPosition(m_end);
    onPageChange.Fire();
    if (pageIndicator) pageIndicator->ShowPage(pageIndex);
}

void PageView::OnBeginDrag(const PointerEvent& pointer) {
    const Graphic* surface = Owner().Get<Graphic>();
    if (!content || !surface || !surface->raycastTarget || input::Touches().size() > 1) return;
    m_contentPos = content->AnchoredPosition();
    m_dragTime = frame::RealTime();
    m_drag = m_isIn = gliding = true;
    ScrollView::OnBeginDrag(pointer);
}

void PageView::OnDrag(const PointerEvent& pointer) {
    if (m_drag && input::Touches().size() <= 1 && (dragEnableOutSide || m_isIn)) ScrollView::OnDrag(pointer);
}

void PageView::OnEndDrag(const PointerEvent& pointer) {
    ScrollView::OnEndDrag(pointer);
    if (!std::exchange(m_drag, false) || !content) return;

    const float flick = Onwards(pointer.position - pointer.pressPosition);
    const float travel = Onwards(content->AnchoredPosition() - m_contentPos);
    if (std::abs(flick) > FLICK_PIXELS && frame::RealTime() - m_dragTime < FLICK_SECONDS) {
        ShowPage(m_currentPage + (flick > 0 ? 1 : -1));
    } else if (std::abs(travel) > View().Size()[Axis()] / 2) {
        ShowPage(m_currentPage + (travel > 0 ? 1 : -1));
    }
}

void PageView::OnLateFrame() {
    if (m_drag) {
        ScrollView::OnLateFrame();
    } else if (gliding && content) {
        GlideToPage();
    }
}

void PageView::GlideToPage() {
    Vec2 position = content->AnchoredPosition();
    float& along = position[Axis()];
    gliding = std::abs(along - m_end[Axis()]) > CLOSE_ENOUGH;
    along = gliding ? Lerp(along, m_end[Axis()], pageDamp) : m_end[Axis()];
    content->SetAnchoredPosition(position);
    if (!gliding) onScrollOver.Fire();
}
