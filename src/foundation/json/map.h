#pragma once

#include <map>
#include <stdexcept>
#include <vector>

/// A dictionary that keeps its keys in the order in which they were put.
template <class Key, class Item>
class Map {
public:
    /// Throws when the key is there already.
    void Put(const Key& key, Item item) {
        if (!items.emplace(key, std::move(item)).second) throw std::invalid_argument("The key is in the map already");
        keys.push_back(key);
    }

    /// Null when the key is absent.
    const Item* Get(const Key& key) const {
        const auto found = items.find(key);
        return found == items.end() ? nullptr : &found->second;
    }

    void Remove(const Key& key) {
        if (items.erase(key)) std::erase(keys, key);
    }

    int GetSize() const { return static_cast<int>(keys.size()); }
    std::vector<Key> GetKeys() const { return keys; }

private:
    std::map<Key, Item> items;
    std::vector<Key> keys;
};
