#pragma once

#include <memory>

/// Base of a service that is a plain object, made on first use. Main thread only.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (!m_instance) {
            m_instance = std::make_unique<T>();
            static_cast<Singleton&>(*m_instance).Init();
        }
        return *m_instance;
    }

    /// Drops the instance without disposing of it; the next `Instance` makes a fresh one.
    static void Release() { m_instance.reset(); }

    virtual void Dispose() = 0;

protected:
    virtual void Init() {}

private:
    static inline std::unique_ptr<T> m_instance;
};
