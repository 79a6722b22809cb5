/*
 * Hands out slots for scene objects and takes them back, reusing the slot freed last before
 * growing the table.
 */
#include "engine/core/ObjectHandle.h"

namespace engine {

ObjectHandle ObjectRegistry::Register(SceneObject& object) {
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
    if (handle.index >= slots.size() || slots[handle.index].generation != handle.generation) {
        return;
    }
    slots[handle.index].object = nullptr;
    // Makes old handles stale: once {3, 0} is released, the slot's next object is registered as
    // {3, 1}.
    ++slots[handle.index].generation;
    freeSlots.push_back(handle.index);
}

}  // namespace engine
