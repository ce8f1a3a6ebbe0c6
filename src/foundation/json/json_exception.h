#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

/// Text that cannot be read as JSON, or a value that is absent or of the wrong kind.
class JSONException : public std::runtime_error {
public:
    explicit JSONException(const std::string& message) : std::runtime_error(message) {
        std::printf("JSONException=%s\n", what());
    }
};
