/*
 * Swings one listed node along x by a sine of the time, and after a random interval puts it back
 * and draws again. Positions in beginPos match objList by index and are taken once at start, so
 * the list must keep its order afterwards.
 */
#include "world/motion/random_item_shake.h"

#include "engine/core/frame.h"
#include "engine/core/rng.h"

void RandomItemShake::Describe(Type<RandomItemShake>& type) {
    type.Field("speed", &RandomItemShake::speed)
        .Field("amount", &RandomItemShake::amount)
        .Field("minTime", &RandomItemShake::minTime)
        .Field("maxTime", &RandomItemShake::maxTime)
        .Field("objList", &RandomItemShake::objList);
}

void RandomItemShake::OnStart() {
    for (const Ref<Node>& item : objList) beginPos.push_back(item->LocalPosition());
    StartShake();
}

void RandomItemShake::StartShake() {
    if (beginPos.empty()) return;
    // Still uses the old itemIndex, so it must come before the new draw.
    objList[itemIndex]->SetLocalPosition(beginPos[itemIndex]);
    shakeTimer = 0;
    shakeTime = rng::Real(minTime, maxTime);
    itemIndex = rng::Int(0, static_cast<int>(objList.size()));
}

void RandomItemShake::OnFrame() {
    if (objList.empty()) return;
    shakeTimer += frame::Delta();
    if (shakeTimer >= shakeTime) StartShake();
    Node& item = *objList[itemIndex];
    Vec3 position = item.LocalPosition();
    position.x = static_cast<float>(std::sin(frame::Time() * speed)) * amount;
    item.SetLocalPosition(position);
}
