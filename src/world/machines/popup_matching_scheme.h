#pragma once

#include "world/popups/popup_base.h"

/// The recipe picture. Its rows are the `DisplayMatchingSchemeListItem`s below it.
class PopupMatchingScheme : public PopupBase {
public:
    /// Redraws every row for the room as it is now.
    void Init() override;
};
