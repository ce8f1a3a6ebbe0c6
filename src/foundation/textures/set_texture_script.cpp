/*
 * Sets a texture on an indexed material, or does nothing where `GetMaterial` finds none.
 */
#include "foundation/textures/set_texture_script.h"

#include "engine/render/material.h"

void SetTextureScript::SetTexture(std::shared_ptr<Texture> texture, int index) {
    if (Material* material = GetMaterial(index)) material->Set("_MainTex", std::move(texture));
}
