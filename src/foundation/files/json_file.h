#pragma once

#include "engine/core/logs.h"
#include "engine/scene/type.h"
#include "foundation/files/file_helper.h"

/// Plain records, which have a `Describe`, out of JSON. Keys that name no field are ignored, and a mistake is logged.
namespace JsonFileReader {

/// None for an empty text too.
template <class T>
std::optional<T> ReadFromString(std::string_view json) {
    if (json.empty()) return std::nullopt;
    try {
        const Value value = Value::FromJson(json);
        if (value.IsNull()) return std::nullopt;
        std::optional<T> record(std::in_place);
        Codec<T>::Read(value, *record, {.allowUnknownKeys = true});
        return record;
    } catch (const DataError& error) {
        logs::Error("{}", error.what());
        return std::nullopt;
    }
}

/// None, and nothing logged, for a missing file.
template <class T>
std::optional<T> ReadFromFile(const Path& fileName) {
    return ReadFromString<T>(DecodeText(files::Read(fileName).value_or(""), Encoding::Utf8));
}

// These leave the record as it is when they answer false.

template <class T>
bool ReadFromString(T& record, std::string_view json) {
    auto read = ReadFromString<T>(json);
    if (read) record = std::move(*read);
    return read.has_value();
}

template <class T>
bool ReadFromFile(T& record, const Path& fileName) {
    auto read = ReadFromFile<T>(fileName);
    if (read) record = std::move(*read);
    return read.has_value();
}

}  // namespace JsonFileReader

/// Plain records into JSON on one line. A failure is logged.
namespace JsonFileWriter {

template <class T>
bool WriteToString(const T& record, std::string& json) {
    json.clear();
    try {
        json = ToJson(record);
        return true;
    } catch (const std::exception& error) {
        logs::Error("{}", error.what());
        return false;
    }
}

template <class T>
bool WriteToFile(const T& record, const Path& fileName) {
    std::string json;
    if (!WriteToString(record, json)) return false;
    try {
        FileHelper::WriteTextToFile(fileName, json);
        return true;
    } catch (const std::system_error& error) {
        logs::Error("{}", error.what());
        return false;
    }
}

}  // namespace JsonFileWriter
