/*
 * Photographs the built-in sprites found under a folder, one at a time through a single renderer,
 * and turns that renderer's node off at the end so that it stays out of later shots.
 */
#include <fmt/core.h>

#include "engine/render/sprite_renderer.h"
#include "sheet/studio.h"

void ShootPictures(Studio& studio, const std::string& folder) {
    SpriteRenderer& renderer = Node::Create(folder).Add<SpriteRenderer>();
    // The slash lets "ui" take in "ui/box" but not "uibox".
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    for (const std::string& file : assets::BuiltIn()->Files().Names()) {
        const std::string name = Path(file).replace_extension();
        if (file != Sprite::FileName(name) || (name != folder && !name.starts_with(prefix))) continue;
        renderer.sprite = assets::Load<Sprite>(name);
        studio.Shoot(renderer.sprite->LocalRect(), name == folder ? name : name.substr(prefix.size()));
    }
    if (!renderer.sprite) throw std::invalid_argument(fmt::format("there are no pictures in \"{}\"", folder));
    renderer.Owner().SetActive(false);
}
