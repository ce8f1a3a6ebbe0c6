#pragma once

#include <string>
#include <vector>

/// Chooses among the addresses of servers that offer the same content. It takes the first, and contacts none.
class URLVerifier {
public:
    explicit URLVerifier(std::vector<std::string> urlGroup) : urlGroup(std::move(urlGroup)) {}

    void Start() { Choose(urlGroup.empty() ? "" : urlGroup.front()); }
    void Abort() { Choose(""); }
    static bool Verify(const std::string& /*url*/) { return true; }

    bool IsDone() const { return done; }
    /// Empty when there is no choice.
    const std::string& URL() const { return chosen; }

private:
    void Choose(std::string url) {
        chosen = std::move(url);
        done = true;
    }

    std::vector<std::string> urlGroup;
    std::string chosen;
    bool done = false;
};
