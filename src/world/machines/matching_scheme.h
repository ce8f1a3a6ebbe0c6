#pragma once

#include <array>

#include "creatures/animal_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

/// One recipe: two parents, in either order, and the kind of their egg.
struct AnimalCombination {
    static void Describe(Type<AnimalCombination>& type);

    bool HasParent(UnicornTypes kind) const { return kind == type1 || kind == type2; }

    UnicornTypes resultType = UnicornTypes::None;
    UnicornTypes type1 = UnicornTypes::None;
    UnicornTypes type2 = UnicornTypes::None;
    std::shared_ptr<Sprite> egg;
};

/// The matching machine's recipes.
class MatchingScheme : public Component {
public:
    static inline Ref<MatchingScheme> instance;

    static void Describe(Type<MatchingScheme>& type);

    /// The result of the first recipe that both kinds fit, else `None`.
    UnicornTypes TryMatch(UnicornTypes type1, UnicornTypes type2) const;
    /// The first recipe that gives the kind, or null.
    const AnimalCombination* RecipeFor(UnicornTypes result) const;
    /// The names of the parents of the kind with that name; both empty when no recipe gives it.
    std::array<std::string, 2> ExtractAnimalsFromResult(std::string_view result) const;

    std::vector<AnimalCombination> combinations;

private:
    void OnCreate() override { instance = this; }
};
