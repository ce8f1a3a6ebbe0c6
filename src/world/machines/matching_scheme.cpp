/*
 * Answers questions about the recipe list in both directions: from two parents to their child, and
 * from a child to its recipe or its parents' names. The lookups scan the list in order and the
 * first fit wins, so the order of the recipes matters.
 */
#include "world/machines/matching_scheme.h"

void AnimalCombination::Describe(Type<AnimalCombination>& type) {
    type.Field("resultType", &AnimalCombination::resultType)
        .Field("type1", &AnimalCombination::type1)
        .Field("type2", &AnimalCombination::type2)
        .Field("egg", &AnimalCombination::egg);
}

void MatchingScheme::Describe(Type<MatchingScheme>& type) {
    type.Field("combinations", &MatchingScheme::combinations);
}

UnicornTypes MatchingScheme::TryMatch(UnicornTypes type1, UnicornTypes type2) const {
    for (const AnimalCombination& recipe : combinations) {
        if (recipe.HasParent(type1) && recipe.HasParent(type2)) return recipe.resultType;
    }
    return UnicornTypes::None;
}

const AnimalCombination* MatchingScheme::RecipeFor(UnicornTypes result) const {
    const auto recipe = std::ranges::find(combinations, result, &AnimalCombination::resultType);
    // Points into `combinations`, so it must not be kept across a change to that list.
    return recipe == combinations.end() ? nullptr : &*recipe;
}

std::array<std::string, 2> MatchingScheme::ExtractAnimalsFromResult(std::string_view result) const {
    // An unknown name is looked up as `None`, which ends in two empty strings unless some recipe
    // has `None` as its result.
    const AnimalCombination* recipe = RecipeFor(EnumFromName<UnicornTypes>(result).value_or(UnicornTypes::None));
    if (!recipe) return {};
    return {NameOf(recipe->type1), NameOf(recipe->type2)};
}
