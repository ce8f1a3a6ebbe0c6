#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"

/// A result that comes later, or an error's text in its place. Copies share the outcome, and only the first outcome
/// counts. Main thread only.
template <class T>
class Promise {
public:
    using OnResolved = std::function<void(const T&)>;
    using OnRejected = std::function<void(const std::string&)>;

    /// A callback runs at once if the outcome is already there.
    void Then(OnResolved onResolved, OnRejected onRejected = nullptr) const {
        state->resolved.Add(std::move(onResolved));
        state->rejected.Add(std::move(onRejected));
        Tell();
    }

    void Resolve(T value) const {
        if (!IsPending()) return;
        state->value = std::move(value);
        Tell();
    }

    void Reject(std::string error) const {
        if (!IsPending()) return;
        state->error = std::move(error);
        Tell();
    }

    bool IsPending() const { return !state->value && !state->error; }
    OnResolved Resolver() const {
        return [promise = *this](const T& value) { promise.Resolve(value); };
    }
    OnRejected Rejecter() const {
        return [promise = *this](const std::string& error) { promise.Reject(error); };
    }

private:
    struct State {
        std::optional<T> value;
        std::optional<std::string> error;
        Event<const T&> resolved;
        Event<const std::string&> rejected;
    };

    void Tell() const {
        if (IsPending()) return;
        const State told{state->value, state->error, std::exchange(state->resolved, {}),
                         std::exchange(state->rejected, {})};
        told.value ? told.resolved.Fire(*told.value) : told.rejected.Fire(*told.error);
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};
