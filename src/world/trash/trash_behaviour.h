#pragma once

#include "world/touch/quov_touch.h"
#include "world/trash/trash_data.h"

/// A piece of trash, or a coin, that a tap collects.
class TrashBehaviour : public Component, public ITouchable {
public:
    static void Describe(Type<TrashBehaviour>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;

    TrashData trashData;
};
