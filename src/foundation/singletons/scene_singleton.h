#pragma once

#include "engine/scene/game_loop.h"
#include "engine/scene/scenes.h"

/// What the scene singletons of all types have in common.
class SceneSingletonBase : public Component {
public:
    /// Does nothing: `Service::Instance()->Startup()` says that the service is wanted only to exist.
    void Startup() {}

protected:
    virtual void Init() {}
    virtual void Dispose() {}

    static std::string ShortName(const std::type_info& type);
    /// Parks a service under the node "Boot", which outlives the scenes.
    static void MoveUnderBoot(Node& service);
    void DestroyDuplicate(const std::type_info& type);
};

/// Base of a service that is a component and lives for the whole run. A subclass that overrides `OnCreate` calls this
/// one first; one that overrides `OnDestroy` calls this one last.
/// Services that share code put it in a `Base` of their own.
template <class T, std::derived_from<SceneSingletonBase> Base = SceneSingletonBase>
class SceneSingleton : public Base {
public:
    /// The one `T`, found in the scenes or else made. Once any `T` has been destroyed none is made again in that run,
    /// so that code which runs while the game quits gets null.
    static T* Instance() {
        if (mInstance || IsRetired()) return mInstance.Get();
        mInstance = scenes::Find<T>();
        if (!mInstance) {
            Node& node = Node::Create(Base::ShortName(typeid(T)));
            mInstance = node.Add<T>();
            Base::MoveUnderBoot(node);
        }
        return mInstance.Get();
    }

    /// Retires the service for the rest of the run.
    void DestroySelf() {
        this->Dispose();
        mInstance = nullptr;
        retiredInRun = game_loop::Run();
        this->Owner().Destroy();
    }

protected:
    void OnCreate() override {
        if (!mInstance) mInstance = static_cast<T*>(this);
        if (mInstance.Get() != this) this->DestroyDuplicate(typeid(T));
        if (Node* parent = this->Owner().Parent()) parent->KeepAcrossScenes();
        this->Init();
    }

    void OnDestroy() override { retiredInRun = game_loop::Run(); }

private:
    static bool IsRetired() { return retiredInRun == game_loop::Run(); }

    static inline Ref<T> mInstance;
    /// The run in which a `T` was destroyed; none is made again until the next.
    static inline int retiredInRun = -1;
};
