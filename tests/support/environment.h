#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

/// An environment variable set for as long as this lives, and then put back as it was, so that later tests of the same
/// program find it untouched. The time zone is read afresh at each change.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const char* value) : name(std::move(name)) {
        if (const char* before = std::getenv(this->name.c_str())) earlier = before;
        Set(value);
    }
    ~ScopedVariable() { Set(earlier ? earlier->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;

    /// None unsets it.
    void Set(const char* value) {
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
        tzset();
    }

private:
    std::string name;
    std::optional<std::string> earlier;
};
