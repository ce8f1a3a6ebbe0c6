#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/clip.h"

/// Plays one clip at a time on its node and those below it. While it is switched off the clip stands still, and a
/// clip that ends or is stopped leaves everything as it last showed it.
class ClipAnimator : public Component {
public:
    static void Describe(Type<ClipAnimator>& type);

    /// Plays one of `clips` from its start, by its name without the folders. An unknown name is logged.
    void Play(const std::string& name);
    void PlayClip(std::shared_ptr<Clip> clip);
    void Stop();

    bool IsPlaying() const { return current != nullptr; }
    /// The name, without the folders, of the clip that is playing; empty when none is.
    std::string CurrentName() const;
    /// Seconds into the clip or its present loop.
    float Time() const { return time; }

    std::vector<std::shared_ptr<Clip>> clips;
    /// Plays the first of `clips` whenever it is enabled with nothing playing.
    bool autoplay = false;
    float speed = 1;
    /// A clip that does not loop has reached its end.
    Event<> finished;

private:
    /// What one track of a clip changes.
    struct Binding {
        Ref<Node> node;
        Ref<Component> component;
        bool wholeNumbers = false;
    };

    void OnEnable() override;
    void OnAnimate() override;

    void CheckClips();
    /// Throws `DataError` when the clip names a node or component that is not there.
    std::vector<Binding> Bind(const Clip& clip) const;
    static void Apply(const Clip& clip, size_t track, const Binding& binding, const Value& value);
    /// These two answer false when what they set off stopped the clip or started one.
    bool ShowPose();
    bool RunCallsDue();

    std::shared_ptr<Clip> current;
    std::vector<Binding> bindings;
    float time = 0;
    size_t nextCall = 0;
    uint32_t playCount = 0;
};
