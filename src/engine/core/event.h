#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

/// A list of handlers, called in the order added. Handlers may add, remove or even destroy the event while it fires:
/// one added meanwhile waits for the next firing, and one removed meanwhile is not called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// The subscription ends with `owner`.
    void Add(Object& owner, Handler handler) { Append({owner, true, std::move(handler)}); }
    /// The subscription lasts until `Clear`.
    void Add(Handler handler) { Append({nullptr, false, std::move(handler)}); }

    /// Ends all of `owner`'s subscriptions.
    void Remove(const Object& owner) {
        if (!entries) return;
        for (const auto& entry : *entries) {
            if (entry->owner == &owner) entry->End();
        }
    }

    void Clear() {
        if (!entries) return;
        for (const auto& entry : *entries) entry->End();
        entries.reset();
    }

    bool IsEmpty() const { return Count() == 0; }

    /// The handlers that the next firing would call.
    size_t Count() const {
        if (!entries) return 0;
        return static_cast<size_t>(std::ranges::count_if(*entries, [](const auto& entry) { return entry->IsLive(); }));
    }

    void Fire(Args... args) const {
        const auto firing = entries;
        if (!firing) return;
        for (const auto& entry : *firing) {
            if (entry->IsLive()) Guarded([&] { entry->handler(args...); });
        }
    }

private:
    struct Entry {
        Ref<Object> owner;
        bool needsOwner;
        Handler handler;

        bool IsLive() const { return handler && (owner || !needsOwner); }
        void End() {
            owner = nullptr;
            needsOwner = true;
        }
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    // The list is replaced, never changed, so that firing needs no copy.
    void Append(Entry added) {
        auto next = entries ? std::make_shared<Entries>(*entries) : std::make_shared<Entries>();
        std::erase_if(*next, [](const auto& entry) { return !entry->IsLive(); });
        next->push_back(std::make_shared<Entry>(std::move(added)));
        entries = std::move(next);
    }

    std::shared_ptr<const Entries> entries;
};
