/*
 * Holds the parts of the scene singletons that do not depend on the service's class: naming,
 * parking under "Boot" and removing a duplicate.
 */
#include "foundation/singletons/scene_singleton.h"

#include "engine/core/logs.h"
#include "engine/core/text.h"

std::string SceneSingletonBase::ShortName(const std::type_info& type) {
    return text::Split(TypeName(type), "::").back();
}

void SceneSingletonBase::MoveUnderBoot(Node& service) {
    static Ref<Node> boot;
    // A node "Boot" that a scene already has is reused before one is made.
    if (!boot) boot = scenes::FindByName("Boot");
    if (!boot) boot = Node::Create("Boot");
    boot->KeepAcrossScenes();
    service.SetParent(boot.Get());
}

void SceneSingletonBase::DestroyDuplicate(const std::type_info& type) {
    const Node* parent = Owner().Parent();
    logs::Warning("Destroy unused instances of {}   Boot has/have {} child(ren)", ShortName(type),
                  parent ? parent->ChildCount() : 0);
    Owner().Destroy();
}
