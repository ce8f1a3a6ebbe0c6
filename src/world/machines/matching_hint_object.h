#pragma once

#include "engine/render/sprite_renderer.h"

/// The three figures of a hint: two parents and their result.
class MatchingHintObject : public Component {
public:
    static void Describe(Type<MatchingHintObject>& type) {
        type.Field("animal1", &MatchingHintObject::animal1)
            .Field("animal2", &MatchingHintObject::animal2)
            .Field("result", &MatchingHintObject::result);
    }

    Ref<SpriteRenderer> animal1;
    Ref<SpriteRenderer> animal2;
    Ref<SpriteRenderer> result;
};
