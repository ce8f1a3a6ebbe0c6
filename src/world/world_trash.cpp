#include "engine/core/rng.h"
#include "engine/core/wallclock.h"
#include "world/trash/trash_behaviour.h"
#include "world/world.h"

namespace {

/// While the player is away, each adult drops a piece in this many seconds.
constexpr double OFFLINE_TRASH_PERIOD = 300;
constexpr float OFFLINE_WALL_MARGIN = 1;
constexpr float NEAREST_OFFLINE_Z = -4;
constexpr float FARTHEST_OFFLINE_Z = -0.9f;
/// The floor that the buttons cover in a bottom corner of the screen, where the camera can go no further.
constexpr float BUTTONS_WIDTH = 4.5f;
constexpr float BUTTONS_Z = -1;
/// The right-hand buttons raise their badges higher than any floor, so trash there stays to their left.
constexpr float BADGES_WIDTH = 5;

int OfflineTrashCap(int adults) {
    if (adults >= 4) return adults + 8;
    return adults == 3 ? 10 : adults == 2 ? 8 : 5;
}

}  // namespace

int World::RandomTrashType() const {
    const int type = rng::Int(0, static_cast<int>(prefabsTrash.size()) - 1);
    return type < TrashData::COIN ? type : type + 1;
}

Node& World::CreateTrash(int type, Vec3 pos, float delay) {
    if (type != TrashData::COIN) pos = WithinReach(pos);
    TrashData record{.x = pos.x, .z = pos.z, .type = static_cast<uint8_t>(type), .coinAmount = 1};
    if (type == TrashData::COIN) record.y = pos.y;
    Node& piece = ShowTrash(record, pos);
    listTrash.list.push_back(record);
    SaveTrash();
    if (delay > 0) {
        piece.SetActive(false);
        piece.Require<TrashBehaviour>().After(delay, [&piece] { piece.SetActive(true); });
    }
    return piece;
}

Vec3 World::WithinReach(Vec3 pos) const {
    // Mirrored at the badges' edge rather than stopped there, so that the pieces do not pile up in one line.
    const float badges = roomWidthRight - BADGES_WIDTH;
    const float x = pos.x > badges ? std::max(2 * badges - pos.x, -roomWidthLeft) : pos.x;
    float z = ApplyPosRestrictions({x, pos.y, pos.z}).z;
    if (x < BUTTONS_WIDTH - roomWidthLeft) z = std::max(z, BUTTONS_Z);
    return z == pos.z && x == pos.x ? pos : OnFloor(x, z);
}

Node& World::ShowTrash(TrashData& record, Vec3 pos) {
    Node& piece = Instantiate(prefabsTrash.at(record.type), pos, gameParent.Get());
    record.go = piece;
    piece.Require<TrashBehaviour>().trashData = record;
    return piece;
}

void World::ForgetTrash(const Node& piece) {
    std::erase_if(listTrash.list, [&](const TrashData& record) { return record.go == &piece; });
    SaveTrash();
}

void World::RestoreTrash() {
    listTrash = TrashList::Load();
    // One that cannot be shown could never be collected, and would hold a place under the cap for ever.
    std::erase_if(listTrash.list, [&](const TrashData& record) { return record.type >= prefabsTrash.size(); });
    for (TrashData& record : listTrash.list) {
        Vec3 pos = ApplyPosRestrictions({record.x, 0, std::min(record.z, 0.0f)});
        pos.y = record.type == TrashData::COIN ? record.y : GetYFromZ(pos.z);
        ShowTrash(record, WithinHome(pos));
    }
}

void World::AddOfflineTrash() {
    const double now = wallclock::Now();
    const double away = now - wallclock::FromText(SavedData::GetString(keys::LAST_TIME)).value_or(now);
    const int adults = static_cast<int>(animals.size());
    const double due = std::min<double>(OfflineTrashCap(adults), std::floor(away / OFFLINE_TRASH_PERIOD) * adults);
    while (static_cast<double>(listTrash.list.size()) < due) {
        const int type = RandomTrashType();
        const float x = rng::Real(OFFLINE_WALL_MARGIN - roomWidthLeft, roomWidthRight - OFFLINE_WALL_MARGIN);
        const float z = rng::Real(NEAREST_OFFLINE_Z, FARTHEST_OFFLINE_Z);
        CreateTrash(type, OnFloor(x, z));
    }
}
