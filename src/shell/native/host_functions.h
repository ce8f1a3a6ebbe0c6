#pragma once

#include <optional>
#include <string>

/// The three calls of a platform's host, reached under that platform's own function names.
struct HostFunctions {
    void (*callVoid)(int action, const char* param);
    void (*callVoidCallback)(int action, int callbackTag, const char* param);
    char* (*callRetstr)(int action, const char* param);
    /// False for a host that this build cannot reach: its calls go nowhere and it answers "unknown" to every question.
    bool reachable = true;

    void Void(int action, std::string_view param) const;
    void VoidCallback(int action, int callbackTag, std::string_view param) const;
    /// None when the host gives no answer.
    std::optional<std::string> Retstr(int action, std::string_view param) const;

    static const HostFunctions& Android();
    static const HostFunctions& IOS();
    static const HostFunctions& H5();
};
