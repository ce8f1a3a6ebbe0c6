#pragma once

#include <iterator>
#include <span>
#include <unordered_map>

#include "engine/core/rng.h"
#include "engine/core/wallclock.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

class Camera;
class RigGraphic;
class Texture;
class UiRect;

/// Small operations on collections, texts, nodes, pictures and folders.
namespace ContainerCoreMain::Extensions {

// Collections

template <class Collection>
concept Sized = requires(const Collection& collection) {
    std::size(collection);
};

bool IsEmpty(const Sized auto& collection) {
    return std::empty(collection);
}

/// An absent collection is empty too.
template <class Collection>
bool IsEmpty(const std::optional<Collection>& collection) {
    return !collection || IsEmpty(*collection);
}

bool IsNotEmpty(const auto& collection) {
    return !IsEmpty(collection);
}

/// An empty value for an empty list.
template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : rng::Pick(list);
}

/// The elements of a collection whose key has not been met before, found as they are read. A key keeps the first
/// element that had it, so reading the view again gives the same elements.
template <class Collection, class KeyOf>
class DistinctView {
    using Inner = decltype(std::begin(std::declval<const Collection&>()));
    using Element = std::remove_cvref_t<decltype(*std::declval<Inner>())>;
    using Key = std::decay_t<std::invoke_result_t<KeyOf, const Element&>>;

public:
    DistinctView(const Collection& source, KeyOf keyOf) : source(&source), keyOf(std::move(keyOf)) {}

    class iterator {
    public:
        using value_type = Element;
        using difference_type = std::ptrdiff_t;
        using reference = const Element&;
        using iterator_category = std::forward_iterator_tag;

        iterator() = default;
        iterator(const DistinctView* view, Inner at) : view(view), at(at) { SkipSeen(); }
        reference operator*() const { return *at; }
        const Element* operator->() const { return &*at; }
        iterator& operator++() {
            ++at;
            SkipSeen();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return at == other.at; }

    private:
        void SkipSeen() {
            while (at != std::end(*view->source) && !view->IsFirst(*at)) ++at;
        }

        const DistinctView* view = nullptr;
        Inner at{};
    };

    iterator begin() const { return {this, std::begin(*source)}; }
    iterator end() const { return {this, std::end(*source)}; }

private:
    bool IsFirst(const Element& element) const {
        return firsts.try_emplace(std::invoke(keyOf, element), &element).first->second == &element;
    }

    const Collection* source;
    KeyOf keyOf;
    mutable std::unordered_map<Key, const Element*> firsts;
};

/// A lazy view of the first element with each key.
template <class Collection, class KeyOf>
DistinctView<Collection, KeyOf> DistinctBy(const Collection& source, KeyOf keyOf) {
    return {source, std::move(keyOf)};
}

/// Throws when the range reaches beyond the array.
template <class T>
std::vector<T> SubArray(const std::vector<T>& array, size_t offset, size_t length) {
    if (offset > array.size() || length > array.size() - offset) throw std::out_of_range("SubArray");
    return {array.begin() + offset, array.begin() + offset + length};
}

// Texts. Only the first character of a delimiter counts; a piece that is no number throws `DataError`.

std::vector<int> ToIntArray(std::string_view text, char delimiter);
std::vector<int> ToIntArray(std::string_view text, std::string_view delimiter);
std::vector<float> ToFloatArray(std::string_view text, char delimiter);
std::vector<float> ToFloatArray(std::string_view text, std::string_view delimiter);
/// "20270305070809".
std::string GetYuvexDateString(const LocalTime& time);

// Nodes

template <class T>
T& GetOrAddComponent(Component& neighbour) {
    return neighbour.Owner().GetOrAdd<T>();
}

/// "Root/Child/Item". `Node::FullPath` is the form with a leading "/".
std::string GetHierarchyPath(const Node& node);
/// The reverse, in the active scene.
Node* FindByHierarchyPath(std::string_view path);

// The interface

using ClickAction = std::function<void(Node&, const PointerEvent&)>;

/// Makes a node a button that dips while it is pressed, and clicks once it has sprung back, wherever the press was
/// released. It always springs back to scale 1. This replaces the node's other handlers of press and release.
void OnUpClick(Node& node, ClickAction onClick, bool doScale = true);

/// Has a negative width or height when the two do not overlap.
inline Rect IntersectionWith(const Rect& one, const Rect& other) {
    return one.Intersection(other);
}

/// Whether all corners, or any, are on the screen. A rectangle on a canvas is where its canvas shows it; the camera
/// places one outside any canvas, and without a camera such a rectangle stands in screen pixels.
bool IsFullyVisibleFrom(const UiRect& rect, const Camera* camera);
bool IsVisibleFrom(const UiRect& rect, const Camera* camera);
/// Puts on the skin and undoes what code dressed the slots in. The rig works its pose out afresh from what it plays,
/// and the graphic rebuilds each time it is drawn, so the change shows at once, in mid-animation.
void ChangeSkin(RigGraphic& graphic, std::string_view skin);

// Pictures

/// Where the picture lies when it is fitted into a box, scaled and centred. A side of 0 leaves that direction free.
Rect BestFit(const Texture& picture, float width, float height, float scale = 1, bool isRotate = false);
/// A copy of a region, in pixels; beyond the atlas its last row and column repeat. None for an empty region.
std::shared_ptr<Texture> CreateTextureFromAtlas(const Texture& atlas, const Rect& region, int fullWidth,
                                                int fullHeight);
/// None in the place of each asset that is no texture.
std::vector<std::shared_ptr<Texture>> ToTextureArray(std::span<const std::shared_ptr<Asset>> assets);

// Folders. These throw std::system_error at their first failure.

void DeleteDirectory(const Path& folder);
/// Moves every file to the same place below `target`, replacing what is there, and deletes `source`.
void MoveDirectory(const Path& source, const Path& target);

}  // namespace ContainerCoreMain::Extensions

namespace Extensions = ContainerCoreMain::Extensions;
