/*
 * Turns a kind's number into its body category, its skin name and its default id. The category
 * depends on the enum listing small kinds first, then tall, then flying.
 */
#include "creatures/animal_data.h"

#include <algorithm>
#include <cctype>

#include "world/world.h"

// Stops the build if a kind is added without raising one of the three amounts that the category
// ranges use.
static_assert(AnimalData::SmallAmount + AnimalData::TallAmount + AnimalData::FlyingAmount == KIND_COUNT);

void AnimalData::Describe(Type<AnimalData>& type) {
    type.Field("id", &AnimalData::id).Field("lifeType", &AnimalData::lifeType).Field("type", &AnimalData::type);
}

AnimalData::AnimalData(UnicornTypes type, AnimalLifeTypes lifeType) : lifeType(lifeType), type(type) {
    const auto kind = static_cast<size_t>(type);
    // Without a world, or for a kind beyond the table, id stays 0.
    if (World::instance && kind < World::instance->animalIds.size()) id = World::instance->animalIds[kind];
}

UnicornCategory AnimalData::GetUnicornTypeFromAnimalType(UnicornTypes type) {
    const int number = static_cast<int>(type);
    if (number < SmallAmount) return UnicornCategory::Small;
    // Tall covers 11 to 20: TallWavy is 20, and PegasieAmethyst, 21, is already Flying.
    if (number < SmallAmount + TallAmount) return UnicornCategory::Tall;
    return number < KIND_COUNT ? UnicornCategory::Flying : UnicornCategory::Null;
}

std::string AnimalData::GetUnicornTypesToString(UnicornTypes type, bool second) {
    std::string name = NameOf(type);
    const bool allLower = second && GetUnicornTypeFromAnimalType(type) == UnicornCategory::Small;
    // Otherwise just the first letter is lowered: TallEmo becomes "tallEmo".
    std::transform(name.begin(), allLower ? name.end() : name.begin() + 1, name.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return name;
}

std::string AnimalTypesText(UnicornTypes kind) {
    return NameOf(static_cast<AnimalTypes>(kind));
}
