#pragma once

#include "engine/events/Lifetime.h"
#include "engine/objects/Ref.h"

namespace Vexlin {

/// The instance of a singleton, which may not exist yet. Like a Ref, it tests false while it is absent and
/// throws EmptyReference when it is used all the same.
template <class T>
class SingletonRef {
public:
    SingletonRef(T* object = nullptr) : pointer(object) {}

    T* Get() const { return pointer; }
    explicit operator bool() const { return pointer != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!pointer) {
            throw EmptyReference(typeid(T*));
        }
        return pointer;
    }

    bool operator==(const SingletonRef&) const = default;

private:
    T* pointer;
};

/// The base of a manager that is a plain object, made by start-up and kept for the rest of the run.
template <class T>
class StartupSingleton : public LifetimeOwner {
public:
    /// Absent until Create is called.
    static SingletonRef<T> Instance() { return instance; }

    /// Makes a new instance. An earlier one is no longer reachable, but lives on for those who still hold it.
    static SingletonRef<T> Create() { return instance = new T(); }

private:
    static inline T* instance = nullptr;
};

} // namespace Vexlin
