#pragma once

#include <map>
#include <string>

/// Lets a click through when more than some seconds of real time have passed since the last one that it let through,
/// for each key on its own. A refused click does not lengthen the wait.
class ClickThrottle {
public:
    bool CanClick(const std::string& key, float seconds);

private:
    std::map<std::string, double, std::less<>> lastTimes;
};
