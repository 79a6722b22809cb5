#include "engine/core/ObjectHandle.h"

namespace engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots;
    return slots;
}

std::vector<uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<uint32_t> freeSlots;
    return freeSlots;
}

ObjectHandle ObjectRegistry::Register(SceneObject& object) {
    auto& slots = Slots();
    auto& freeSlots = FreeSlots();
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = &object;
    return {index, slots[index].generation};
}

void ObjectRegistry::Release(ObjectHandle handle) {
    auto& slots = Slots();
    if (handle.index >= slots.size() || slots[handle.index].generation != handle.generation) {
        return;
    }
    slots[handle.index].object = nullptr;
    ++slots[handle.index].generation;
    FreeSlots().push_back(handle.index);
}

SceneObject* ObjectRegistry::Resolve(ObjectHandle handle) {
    auto& slots = Slots();
    if (handle.index >= slots.size() || slots[handle.index].generation != handle.generation) {
        return nullptr;
    }
    return slots[handle.index].object;
}

}  // namespace engine
