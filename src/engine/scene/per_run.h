#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/scene/game_loop.h"

/// A static that lasts for one run of the game loop, as a `Ref` lasts for its target: it keeps the run in which it
/// was last used, and in a later run it reads as its first value again. For what a program that runs the game more
/// than once, as a test program does, must not carry from one run into the next. Main thread only.
template <class T>
class PerRun {
public:
    PerRun() = default;
    PerRun(T first) : make([first = std::move(first)] { return first; }) {}
    /// Made by `make` at its first use in each run, as a function's `static const` is at its first in the program.
    template <std::invocable Make>
    requires std::same_as<std::invoke_result_t<Make>, T>
    explicit PerRun(Make make) : make(std::move(make)) {}
    PerRun(const PerRun&) = delete;
    /// Takes the other's value in this run, as a chain of assignments does.
    PerRun& operator=(const PerRun& other) {
        if (this != &other) Get() = other.Get();
        return *this;
    }

    T& Get() {
        Refresh();
        return value;
    }
    const T& Get() const {
        Refresh();
        return value;
    }

    operator T&() { return Get(); }
    operator const T&() const { return Get(); }
    T& operator*() { return Get(); }
    const T& operator*() const { return Get(); }
    T* operator->() { return &Get(); }
    const T* operator->() const { return &Get(); }

    PerRun& operator=(T written) {
        Get() = std::move(written);
        return *this;
    }

private:
    /// Reading in a new run is what starts the value afresh, so a read changes it too.
    void Refresh() const {
        if (run == game_loop::Run()) return;
        run = game_loop::Run();
        value = make ? make() : T{};
    }

    std::function<T()> make;
    mutable T value{};
    /// None yet, at first.
    mutable int run = -1;
};
