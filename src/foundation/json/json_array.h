#pragma once

#include <ostream>
#include <vector>

#include "foundation/json/json_tokener.h"

/// The ordered values of a JSON text. An empty slot reads as null, and a comma may come before the closing bracket.
class JSONArray {
public:
    JSONArray() = default;
    explicit JSONArray(JSONTokener& tokener);

    int Length() const { return static_cast<int>(myArrayList.size()); }
    std::string ToString(int indentFactor = 0) const;
    void Write(std::ostream& writer, int indentFactor, int indent) const;

    std::vector<JSONValue> myArrayList;
};
