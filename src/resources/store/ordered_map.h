/*
 * Keeps records in a vector, for their order, and a hash map from name to index, for lookup.
 * Entries are only appended or cleared as a whole, so an index stays right once given. The codec
 * below reads and writes the records as a `Value` map in that same order.
 */
#pragma once

#include "engine/scene/codec.h"

/// Records by name, in the order of their file.
template <class T>
class OrderedMap {
public:
    using Entries = std::vector<std::pair<std::string, T>>;

    const T* Find(const std::string& name) const {
        const auto found = places.find(name);
        return found == places.end() ? nullptr : &entries[found->second].second;
    }

    /// Adds the record if there is none of that name.
    T& operator[](const std::string& name) {
        // The size before the append is the new record's index: with two entries a new name gets 2
        // and lands in `entries[2]`. Adding another record may move the vector, so references and
        // pointers from `Find` last only until then.
        const auto [place, isNew] = places.try_emplace(name, entries.size());
        if (isNew) entries.emplace_back(name, T{});
        return entries[place->second].second;
    }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    typename Entries::const_iterator begin() const { return entries.begin(); }
    typename Entries::const_iterator end() const { return entries.end(); }

private:
    Entries entries;
    std::unordered_map<std::string, size_t> places;
};

template <class T>
struct Codec<OrderedMap<T>> {
    static void Read(const Value& value, OrderedMap<T>& field, const Reading& reading) {
        // Without this, records from an earlier read would stay.
        field = {};
        for (const auto& [name, record] : value.AsMap()) Codec<T>::Read(record, field[name], reading);
    }
    static Value Write(const OrderedMap<T>& field, const Writing& writing) {
        Value::Map map;
        for (const auto& [name, record] : field) map.push_back({name, Codec<T>::Write(record, writing)});
        return map;
    }
};
