/*
 * A click looks up the current channel's entry and opens the host's dialog with its app id and
 * page address; a channel without an entry only gets a warning in the log.
 */
#include "world/title/for_parents.h"

#include "engine/core/logs.h"
#include "shell/channel/common_template.h"
#include "shell/native/qv_utils.h"

void ForParents::Describe(Type<ForParents>& type) {
    type.Action("OnClick", &ForParents::OnClick);
}

void ForParents::OnClick() {
    logs::Info("Opening the page for parents");
    if (const CommonTemplate* channel = CommonTemplate::Tem({QVUtils::GetChannelName()})) {
        QVUtils::ShowForParentDialog(channel->THIS_APP_ID, channel->URL_FOR_PARENTS);
    } else {
        logs::Warning("The channel {} has no page for parents", QVUtils::GetChannelName());
    }
}
