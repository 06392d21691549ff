#pragma once

#include "engine/events/Lifetime.h"

namespace Vexlin {

/// The base of a plain class with one instance, made on first use (from any thread) and never destroyed.
template <class T>
class Singleton : public LifetimeOwner {
public:
    static T* Instance() {
        static T* const instance = new T();
        return instance;
    }
};

} // namespace Vexlin
