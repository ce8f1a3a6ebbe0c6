/*
 * Wires a canvas to a camera of its own and keeps its root across scenes, and builds picture and
 * button nodes on top of AddSprite.
 */
#include "foundation/ui/ui_tools.h"

#include "engine/core/logs.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"

namespace {

Camera& AddInterfaceCamera(Node& root) {
    Node& node = Node::Create("UI Camra", &root);
    node.SetLocalPosition({0, 0, -100});
    auto& camera = node.Add<Camera>();
    camera.layerMask = LayerMask::Only("UI");
    camera.depth = GameConfigPath::UICAMERADEPTH;
    // Not clearing keeps what was drawn before, so the interface lies over it.
    camera.clears = false;
    camera.nearClip = 0.1f;
    camera.farClip = 500;
    return camera;
}

}  // namespace

void UITools::SetUI(Node* root) {
    if (!root) {
        logs::Warning("警告！ UI Root没找到！！！ 将会自动创建");
        root = &Instantiate(assets::Load<Template>(GameConfigPath::UIROOT));
    }
    uiRoot = root->Require<Canvas>();
    uiCamera = root->GetInChildren<Camera>(true);
    if (!uiCamera) uiCamera = AddInterfaceCamera(*root);
    uiRoot->mode = Canvas::Mode::Camera;
    uiRoot->camera = uiCamera;
    root->KeepAcrossScenes();
}

Node& UITools::AddButton(Node& parent, const std::shared_ptr<Sprite>& sprite, std::function<void()> click) {
    // The name can stay blank because AddSprite sets it.
    Node& node = Node::Create("", &parent);
    AddSprite(node, sprite);
    auto& button = node.Add<Button>();
    // An empty function is left out, since calling one throws.
    if (click) button.clicked.Add(std::move(click));
    return node;
}

UiImage& UITools::AddSprite(Node& node, const std::shared_ptr<Sprite>& sprite, int /*depth*/) {
    // The sprite must not be null. It is assigned below before SetNativeSize, which takes the size
    // from it.
    node.name = sprite->Name();
    auto& image = node.Add<UiImage>();
    image.sprite = sprite;
    image.SetNativeSize();
    return image;
}
