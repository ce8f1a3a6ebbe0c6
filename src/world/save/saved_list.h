#pragma once

#include "engine/core/logs.h"
#include "engine/scene/component.h"
#include "world/save/saved_data.h"

/// Records that are saved together, as {"list": [...]} under `Record::KEY`.
template <class Record>
struct SavedList {
    static void Describe(Type<SavedList>& type) { type.Field("list", &SavedList::list); }

    /// Empty when none is saved, and when the saved one is unreadable.
    static SavedList Load() {
        try {
            SavedList loaded;
            OverwriteFromJson(SavedData::GetJSON(Record::KEY, "{}"), loaded);
            return loaded;
        } catch (const DataError& error) {
            logs::Error("The saved {} is unreadable: {}", Record::KEY, error.what());
            return {};
        }
    }

    void Save() const { SavedData::SetJSON(Record::KEY, ToJson(*this)); }

    /// In order of creation.
    std::vector<Record> list;
};
