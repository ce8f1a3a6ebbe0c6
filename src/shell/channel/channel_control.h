#pragma once

#include "engine/scene/component.h"

/// On the one channel that insists on a splash of its own, shows that in place of the launch screen's logo and notices.
class ChannelControl : public Component {
public:
    static void Describe(Type<ChannelControl>& type);

private:
    void OnFrame() override;

    Ref<Node> panel;
    Ref<Node> logo_En;
    Ref<Node> logo_Zh;
    Ref<Node> healthNotice;
    Ref<Node> text;
};
