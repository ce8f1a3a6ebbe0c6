#include <plist/plist.h>

#include "engine/core/logs.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/web_loader.h"

namespace FileHelper {
namespace {

constexpr double BLOCKING_READ_SECONDS = 10;

std::string BodyAsText(const HttpResponse& response, Encoding encoding) {
    return response.Succeeded() ? DecodeText(response.body, encoding) : "";
}

bool CheckExists(const std::string& fullPath) {
    if (web_loader::IsAddress(fullPath) || files::Exists(fullPath)) return true;
    logs::Error("File not exist at: {}", fullPath);
    return false;
}

Value FromPlist(plist_t node);

template <class T>
T Scalar(plist_t node, void (*get)(plist_t, T*)) {
    T value{};
    get(node, &value);
    return value;
}

Value::List FromPlistArray(plist_t node) {
    Value::List list;
    for (uint32_t index = 0; index < plist_array_get_size(node); ++index) {
        list.push_back(FromPlist(plist_array_get_item(node, index)));
    }
    return list;
}

Value::Map FromPlistDictionary(plist_t node) {
    Value::Map map;
    const std::unique_ptr<void, decltype(&free)> position(Scalar(node, plist_dict_new_iter), free);
    for (;;) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, position.get(), &key, &item);
        const std::unique_ptr<char, decltype(&free)> ownedKey(key, free);
        if (!item) return map;
        map.push_back({key, FromPlist(item)});
    }
}

/// Data becomes a text of its bytes, and a date a moment of the wall clock.
Value FromPlist(plist_t node) {
    constexpr int64_t START_OF_2001 = 978307200;
    uint64_t length = 0;
    int32_t seconds = 0, microseconds = 0;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: return Scalar(node, plist_get_bool_val) != 0;
        case PLIST_UINT: return Scalar(node, plist_get_uint_val);
        case PLIST_REAL: return Scalar(node, plist_get_real_val);
        case PLIST_STRING: return plist_get_string_ptr(node, &length);
        case PLIST_ARRAY: return FromPlistArray(node);
        case PLIST_DICT: return FromPlistDictionary(node);
        case PLIST_DATA: {
            const char* bytes = plist_get_data_ptr(node, &length);
            return std::string_view(bytes, length);
        }
        case PLIST_DATE: plist_get_date_val(node, &seconds, &microseconds); return START_OF_2001 + seconds;
        default: return {};
    }
}

Value ReadPlist(const std::string& path) {
    const std::string bytes = ReadStreamingAssetsFileAllText(path);
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    const std::unique_ptr<void, decltype(&plist_free)> owned(root, plist_free);
    return FromPlist(root);
}

}  // namespace

std::string ReadFileAllText(const std::string& fullPath, Encoding encoding) {
    if (!CheckExists(fullPath)) return "";
    return BodyAsText(web_loader::FetchNow({.url = fullPath, .timeout = BLOCKING_READ_SECONDS}), encoding);
}

Routine ReadFileAllText(std::string fullPath, Encoding encoding, TextCallback onFinished) {
    if (!CheckExists(fullPath)) co_return;
    const HttpRequest request{.url = fullPath};
    HttpResponse response;
    co_await web_loader::Fetch(request, response);
    if (onFinished) onFinished(BodyAsText(response, encoding));
}

Routine ReadFileAllText(std::string fullPath, TextCallback onFinished) {
    return ReadFileAllText(std::move(fullPath), Encoding::Utf8, std::move(onFinished));
}

std::string ReadStreamingAssetsFileAllText(const std::string& path) {
    return ReadFileAllText(folders::Package() / path);
}

Routine ReadStreamingAssetsFileAllText(const std::string& path, TextCallback onFinished) {
    return ReadFileAllText(folders::Package() / path, std::move(onFinished));
}

Value::Map ReadStreamingAssetsPlist(const std::string& path) {
    const Value root = ReadPlist(path);
    return root.IsMap() ? root.AsMap() : Value::Map();
}

Value::List ReadStreamingAssetsPlistArray(const std::string& path) {
    const Value root = ReadPlist(path);
    return root.IsList() ? root.AsList() : Value::List();
}

}  // namespace FileHelper
