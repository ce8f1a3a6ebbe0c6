#pragma once

#include "foundation/layout/safe_area.h"

namespace YUVEX::MODULE {

/// A panel kept clear of the ends of a tall screen, whatever the system reports: a notch is assumed at both ends of
/// any screen a little longer than 16:9.
class SafeAreaUI : public SafeArea {
public:
    static void Describe(Type<SafeAreaUI>& type);
    Rect GetSafeArea() const override;
};

}  // namespace YUVEX::MODULE
