#pragma once

enum class LoadPatternEnum {
    /// Bundles only.
    AssetBundle,
    /// The built-in resources only.
    Original,
    /// Nothing serves this one.
    StreamingAssets,
    /// Bundles, then the built-in resources.
    All,
};

/// Says where `ResourcesManager` looks for assets.
class ILoadPattern {
public:
    virtual ~ILoadPattern() = default;
    virtual LoadPatternEnum ResourcesLoadPatternEnum() const = 0;
};

class AssetBundleLoadPattern : public ILoadPattern {
public:
    LoadPatternEnum ResourcesLoadPatternEnum() const override { return LoadPatternEnum::AssetBundle; }
};

class DefaultLoadPattern : public ILoadPattern {
public:
    LoadPatternEnum ResourcesLoadPatternEnum() const override { return LoadPatternEnum::All; }
};
