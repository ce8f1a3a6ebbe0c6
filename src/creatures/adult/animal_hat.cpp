/*
 * Puts a picture file, found by the creature's type, on its hat. LoadHat builds hatMaterial from
 * it and ShowHat applies that to the mesh, while RemoveHat clears both and deletes the file that
 * LoadHat would otherwise find again.
 */
#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/adult/hat_file.h"
#include "engine/core/image.h"
#include "engine/core/logs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

void BaseAnimalBehaviour::LoadHat() {
    const std::optional<std::string> bytes = files::Read(HatFile(animalData.type));
    // Having no file simply means having no hat, so there is no warning.
    if (!bytes) return;
    std::optional<Image> picture = Image::Decode(*bytes);
    if (!picture) return logs::Warning("{} is not a picture", HatFile(animalData.type).string());
    // Works on a copy, because setting the texture on matPostcard itself would change it for
    // whoever shares it.
    hatMaterial = matPostcard ? std::make_shared<Material>(*matPostcard) : std::make_shared<Material>();
    hatMaterial->texture = std::make_shared<Texture>(std::move(*picture));
    ShowHat();
}

void BaseAnimalBehaviour::ShowHat() {
    hat->GetInChildren<MeshRenderer>(true)->material = hatMaterial;
    hat->SetActive(true);
}

void BaseAnimalBehaviour::RemoveHat() {
    hatMaterial = nullptr;
    hat->GetInChildren<MeshRenderer>(true)->material = nullptr;
    hat->SetActive(false);
    std::error_code failure;
    // With the error code this overload reports a failure instead of throwing, and a file that
    // does not exist is not a failure.
    std::filesystem::remove(HatFile(animalData.type), failure);
    if (failure) logs::Error("{} cannot be deleted: {}", HatFile(animalData.type).string(), failure.message());
}

void BaseAnimalBehaviour::ShowHatReceiveFX() {
    if (receiveHatFX) receiveHatFX->SetActive(true);
}
