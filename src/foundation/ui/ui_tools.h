#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace GameConfigPath {

inline constexpr const char* UIROOT = "UI/UI Root";
inline constexpr float UICAMERADEPTH = 1;

}  // namespace GameConfigPath

/// Sets up an interface root that outlives the scenes, and makes plain pictures and buttons.
class UITools {
public:
    UITools() = delete;

    /// Makes the root's canvas the one, with a camera of its own. With no root, the built-in one is used.
    static void SetUI(Node* root);
    static Camera* UICamera() { return uiCamera.Get(); }
    template <class T>
    static T* GetUIRootSrc() {
        return uiRoot ? uiRoot->Owner().Get<T>() : nullptr;
    }

    /// These name the node after the picture, and give it that one's size.
    static Node& AddButton(Node& parent, const std::shared_ptr<Sprite>& sprite, std::function<void()> click);
    static UiImage& AddSprite(Node& node, const std::shared_ptr<Sprite>& sprite, int depth = 0);

    // These two only keep older scripts compiling.
    template <class T>
    static T* FindInParents(const Node&) {
        return nullptr;
    }
    static void Broadcast(std::string_view /*functionName*/, const Value& /*paramValue*/) {}

    static inline Ref<Camera> uiCamera;
    static inline Ref<Canvas> uiRoot;
};
