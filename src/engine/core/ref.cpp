/*
 * Gives each Tracked a slot in a shared table, together with that slot's current generation.
 * Expire raises the generation, so every Id copied from the object stops matching. The slot then
 * returns to the free list for a later object.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations, free;
};

// Never destroyed, since static handles are still tested while the program exits.
Slots& AllSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(slots.generations.size());
        slots.generations.push_back(1);
        // Growing may have moved the array that Id::IsAlive reads through this pointer.
        generations = slots.generations.data();
    }
    id = {slots.free.back(), generations[slots.free.back()]};
    slots.free.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // The destructor calls this again after an early Expire; a second pass would free the slot
    // twice.
    if (!IsAlive()) return;
    ++generations[id.slot];
    AllSlots().free.push_back(id.slot);
}

const Tracked* Unowned() {
    static const Tracked forever;
    return &forever;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void ThrowGone(const std::type_info& type) {
    throw std::logic_error("Followed a handle whose object is gone or was never set: " + TypeName(type));
}

}  // namespace engine
