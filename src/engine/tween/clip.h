#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/curve.h"
#include "engine/core/easing.h"
#include "engine/scene/action_list.h"

/// The keys of one property of one node.
class ClipTrack {
public:
    enum class Property { Position, X, Y, Z, Rotation, Scale, Active, Field };

    struct Key {
        float time = 0;
        /// How the value arrives at this key; without one it follows a smooth curve through its neighbours.
        std::optional<Ease> ease;
        Value value;
    };

    /// Throws `DataError`.
    ClipTrack(std::string path, const Value::Member& source, std::optional<Ease> defaultEase);

    /// Numbers, lists of numbers and colours are blended; anything else holds until the next key.
    Value Sample(float time) const;

    std::string path;
    Property property = Property::Field;
    /// For a `Field`.
    const TypeInfo* component = nullptr;
    const FieldInfo* field = nullptr;
    /// At least one, in order of time.
    std::vector<Key> keys;

private:
    void ReadProperty(const Value::Member& source);
    void MakeCurves();

    /// One for each number of a key's value; none when the values cannot be blended.
    std::vector<Curve> curves;
};

/// Keyed changes to a tree of nodes, for a `ClipAnimator`. See content/clips/README.md.
struct Clip : Asset {
    struct Call {
        float time = 0;
        ActionList actions;
    };

    static constexpr const char* KIND = "clip";
    static std::string FileName(std::string_view name) { return "clips/" + std::string(name) + ".json"; }
    static std::shared_ptr<Clip> Decode(const AssetEntry& entry);
    /// Throws `DataError`.
    static std::shared_ptr<Clip> Parse(const Value& source);

    /// Its name without the folders.
    std::string ShortName() const { return Name().substr(Name().rfind('/') + 1); }

    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    /// In order of time.
    std::vector<Call> calls;
    /// Where the assets that its keys name are looked for first.
    std::weak_ptr<Bundle> bundle;
};
