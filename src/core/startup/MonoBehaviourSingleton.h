#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

/// The base of a manager that is a component. The last one to wake is the instance, so an override of Awake
/// must call this one.
template <class T>
class MonoBehaviourSingleton : public Component {
public:
    using Component::Component;

    /// Empty until a component has woken, and again once it is destroyed.
    static Ref<T> Instance() { return instance; }

protected:
    void Awake() override { instance = static_cast<T*>(this); }

private:
    static inline Ref<T> instance;
};

} // namespace Vexlin
