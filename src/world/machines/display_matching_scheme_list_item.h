#pragma once

#include "creatures/animal_data.h"
#include "engine/scene/component.h"

class RigGraphic;

/// One row of the recipe picture. Kinds that the room has no adult of are faded.
class DisplayMatchingSchemeListItem : public Component {
public:
    static void Describe(Type<DisplayMatchingSchemeListItem>& type);

    void Init();

private:
    Ref<RigGraphic> rigObject1;
    Ref<RigGraphic> rigObject2;
    Ref<RigGraphic> rigResult;
    UnicornTypes type1 = UnicornTypes::None;
    UnicornTypes type2 = UnicornTypes::None;
    UnicornTypes result = UnicornTypes::None;
};
