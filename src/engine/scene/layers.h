#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Every node is on one of 32 named layers; cameras and physics queries choose among them with masks.
namespace layers {

inline constexpr int DEFAULT = 0;
inline constexpr int COUNT = 32;

/// The layer of that name, which comes into being when it is first named.
int Named(std::string_view name);
/// -1 for a name that nothing has used.
int Find(std::string_view name);
const std::string& NameOf(int layer);

}  // namespace layers

/// In content: a list of layer names, or `{except: [names]}`.
struct LayerMask {
    uint32_t bits = ~0u;

    static constexpr LayerMask All() { return {}; }
    static LayerMask Only(std::string_view layer) { return {1u << layers::Named(layer)}; }
    bool Has(int layer) const { return (bits >> layer & 1) != 0; }
};
