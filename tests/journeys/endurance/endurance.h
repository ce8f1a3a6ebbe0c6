#pragma once

#include <cstdlib>

/// The endurance tests run a short form by default; `scripts/endurance` sets GLIMMERHOOF_LONG for the long one.
inline int Rounds(int shortForm, int longForm) {
    return std::getenv("GLIMMERHOOF_LONG") ? longForm : shortForm;
}
