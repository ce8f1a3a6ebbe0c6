#pragma once

#include "engine/scene/component.h"

class Material;
class Texture;

/// Base of a component whose materials are reached by index, so that a `DynamicAsset` can give them a picture.
class SetTextureScript : public Component {
public:
    static void Describe(Type<SetTextureScript>& type) { (void)type; }

    /// None where there is no such material.
    virtual Material* GetMaterial(int index) {
        (void)index;
        return nullptr;
    }
    /// Into the material's "_MainTex".
    virtual void SetTexture(std::shared_ptr<Texture> texture, int index);
};
