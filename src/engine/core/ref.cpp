/*
 * Gives each object a numbered cell that outlives it, so that a `Ref` can compare numbers without
 * touching a dead object.
 */
#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/core/names.h"

namespace {

struct Cells {
    // A deque never moves its elements when it grows at the end, so cell pointers stay valid.
    std::deque<uint32_t> all;
    std::vector<uint32_t*> free;
};

// Never destroyed: static objects and handles may outlive any other static.
Cells& TheCells() {
    static Cells& cells = *new Cells;
    return cells;
}

uint32_t* TakeCell() {
    Cells& cells = TheCells();
    if (cells.free.empty()) return &cells.all.emplace_back(0);
    uint32_t* cell = cells.free.back();
    cells.free.pop_back();
    return cell;
}

}  // namespace

Object::Object() : cell(TakeCell()), generation(*cell) {}

Object::~Object() {
    Expire();
    TheCells().free.push_back(cell);
}

// Sets rather than increments, so the destructor may repeat an earlier call.
void Object::Expire() {
    *cell = generation + 1;
}

void Object::ThrowEmpty(const std::type_info& ref) {
    throw std::logic_error("an empty " + TypeName(ref) + " was used");
}
