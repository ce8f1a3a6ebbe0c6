#pragma once

#include <string>

#include "engine/scene/per_run.h"

namespace ZQLibraryEngineContainerCore::ContainerCoreMain::Runtime::I18N {

/// Names the language of this run, and records it in the settings asset.
class LocalizeUtil {
public:
    static void SetLanuage();
    /// "chinese" or "english", as it was when first asked for.
    static const std::string& GetLanguage();
    static bool IsChinese();

private:
    static inline PerRun<std::string> currentLanguage;
};

}  // namespace ZQLibraryEngineContainerCore::ContainerCoreMain::Runtime::I18N
