#include "foundation/paging/page_indicator.h"

#include "engine/platform/input.h"
#include "engine/render/material.h"
#include "foundation/ui/event_trigger_listener.h"

void PageIndicator::Describe(Type<PageIndicator>& type) {
    type.Field("defaultState", &PageIndicator::defaultState)
        .Field("selectedState", &PageIndicator::selectedState)
        .Field("interactive", &PageIndicator::interactive)
        .Field("space", &PageIndicator::space)
        .Field("material", &PageIndicator::material)
        .Watch("page", &PageIndicator::m_prevPage);
}

void PageIndicator::Build(int count) {
    if (!defaultState || !selectedState) return;
    std::erase(children, nullptr);
    while (std::ssize(children) < count) children.emplace_back(AddDot());
    for (int index = 0; index < std::ssize(children); ++index) {
        UiImage& dot = *children[index];
        dot.Owner().SetActive(index < count);
        dot.material = material;
        dot.GetRect().SetSize(DotSize());
        dot.GetRect().SetAnchoredPosition({DotX(index, count), 0});
    }
    Highlight();
}

float PageIndicator::DotX(int index, int count) const {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * (DotSize().x + space);
}

UiImage& PageIndicator::AddDot() {
    Node& dot = Node::Create("PageItem", &Owner());
    if (interactive) {
        EventTriggerListener::Get(dot).OnClick.Add(*this, std::bind_front(&PageIndicator::OnPageItemClick, this));
    }
    return dot.Add<UiImage>();
}

void PageIndicator::ShowPage(int pageIndex) {
    m_prevPage = pageIndex;
    Highlight();
}

void PageIndicator::Highlight() {
    for (int index = 0; index < std::ssize(children); ++index) {
        if (children[index]) children[index]->sprite = index == m_prevPage ? selectedState : defaultState;
    }
}

void PageIndicator::OnPageItemClick(Node& dot, const PointerEvent&) {
    if (iPage && input::Touches().size() <= 1) iPage->ShowPage(dot.SiblingIndex());
}
