#include "promotion/register.h"

#include "engine/scene/type.h"
#include "promotion/promote_manager.h"

void RegisterPromotion() {
    RegisterComponents<MoreGame::PromoteManager>();
}
