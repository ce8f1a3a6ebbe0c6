/*
 * Gives the bridge of each platform plain C functions that lead to the host's three calls. Each
 * function first names itself to `EnterThrough`, then hands its arguments to `Call`, `CallWithTag`
 * or `Ask`. The naming has to come first, because the call takes the stored name and clears it, so
 * that a later direct call has none.
 */
#include "host/entry_points.h"

#include <cstdlib>
#include <cstring>

#include "host/host.h"

namespace host {

/// Says which entry point the next call comes through.
void EnterThrough(std::string_view entryPoint);

}  // namespace host

namespace {

// A `string_view` built from a null pointer is undefined behaviour, so null becomes an empty view
// here.
std::string_view Text(const char* param) {
    return param ? std::string_view(param) : std::string_view();
}

// Adds one byte for the closing zero: "chinese" has 7 characters and takes 8 bytes. An empty
// answer is thus a one-byte text and differs from null, which stands for no answer or a failed
// malloc.
char* Answer(int action, const char* param) {
    const std::optional<std::string> answer = host::Ask(action, Text(param));
    if (!answer) return nullptr;
    char* copy = static_cast<char*>(std::malloc(answer->size() + 1));
    if (copy) std::memcpy(copy, answer->c_str(), answer->size() + 1);
    return copy;
}

}  // namespace

extern "C" {

void android_callaction_void(int action, const char* param) {
    host::EnterThrough("android_callaction_void");
    host::Call(action, Text(param));
}

void android_callaction_void_callback(int action, int callbackTag, const char* param) {
    host::EnterThrough("android_callaction_void_callback");
    host::CallWithTag(action, callbackTag, Text(param));
}

char* android_callaction_retstring(int action, const char* param) {
    host::EnterThrough("android_callaction_retstring");
    return Answer(action, param);
}

void ios_callaction_void(int action, const char* param) {
    host::EnterThrough("ios_callaction_void");
    host::Call(action, Text(param));
}

void ios_callaction_void_callback(int action, int callbackTag, const char* param) {
    host::EnterThrough("ios_callaction_void_callback");
    host::CallWithTag(action, callbackTag, Text(param));
}

char* ios_callaction_retstr(int action, const char* param) {
    host::EnterThrough("ios_callaction_retstr");
    return Answer(action, param);
}

void h5_callaction_void(int action, const char* param) {
    host::EnterThrough("h5_callaction_void");
    host::Call(action, Text(param));
}

void h5_callaction_void_callback(int action, int callbackTag, const char* param) {
    host::EnterThrough("h5_callaction_void_callback");
    host::CallWithTag(action, callbackTag, Text(param));
}

char* h5_callaction_retstr(int action, const char* param) {
    host::EnterThrough("h5_callaction_retstr");
    return Answer(action, param);
}
}
