#pragma once

#include <memory>

#include "engine/scene/per_run.h"

/// Base of a service that is a plain object, made on first use in each run. Main thread only.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        std::unique_ptr<T>& instance = m_instance;
        if (!instance) {
            instance = std::make_unique<T>();
            static_cast<Singleton&>(*instance).Init();
        }
        return *instance;
    }

    /// Drops the instance without disposing of it; the next `Instance` makes a fresh one.
    static void Release() { m_instance->reset(); }

    virtual void Dispose() = 0;

protected:
    virtual void Init() {}

private:
    /// What it kept, such as its nodes, went with the run.
    static inline PerRun<std::unique_ptr<T>> m_instance;
};
