#include "engine/platform/desktop.h"

#include <SDL.h>

#include <memory>

#include "engine/core/logs.h"
#include "engine/platform/window.h"

namespace desktop {

std::string Language() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string language = locales && locales->language ? locales->language : "";
    return language.empty() || language == "C" || language == "POSIX" ? "en" : language;
}

bool OpenLink(const std::string& url) {
    // The system's opener would just as gladly run a file or start any program that has registered a scheme.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        logs::Warning("Not a web or mail link: {}", url);
        return false;
    }
    if (!Window::IsShowing()) return false;
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    logs::Warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
}

}  // namespace desktop
