/*
 * Takes values from the tokener one after another until the closing bracket, or throws at the
 * first sign that does not fit.
 */
#include "foundation/json/json_array.h"

JSONArray::JSONArray(JSONTokener& tokener) {
    if (tokener.NextClean() != '[') throw tokener.SyntaxError("A JSONArray text must start with '['");
    for (char next = tokener.NextClean(); next != ']'; next = tokener.NextClean()) {
        tokener.Back();
        // A comma in a value's place is an empty slot: "[1,,2]" holds 1, null and 2.
        myArrayList.push_back(next == ',' ? JSONValue() : tokener.NextValue());
        const char after = tokener.NextClean();
        if (after == ']') return;
        if (after != ',') throw tokener.SyntaxError("Expected a ',' or ']'");
    }
}
