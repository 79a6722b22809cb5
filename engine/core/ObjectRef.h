#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/SceneObject.h"

#include <type_traits>

namespace engine {

// A reference to a scene object, or to a component on one, that may be destroyed: it reads empty
// once the object is gone, never dangling.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* target) { Reset(target); }  // NOLINT: implicit, reads like a pointer

    void Reset(T* target) {
        pointer = target;
        handle = target ? OwnerOf(*target).handle() : ObjectHandle{};
    }
    T* Get() const { return pointer && ObjectRegistry::Resolve(handle) ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    static SceneObject& OwnerOf(T& target) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return target;
        } else {
            return target.gameObject();
        }
    }

    T* pointer = nullptr;
    ObjectHandle handle;
};

// The static slot of a manager class: holds the instance registered last, or reads empty once
// that instance's object is gone (after a scene change, say).
template <class T>
class InstanceSlot {
public:
    void Set(T* instance) { ref.Reset(instance); }
    T* Get() const { return ref.Get(); }
    bool IsLive() const { return Get() != nullptr; }

private:
    ObjectRef<T> ref;
};

}  // namespace engine
