#pragma once

#include <memory>

namespace Vexlin::Templates {

/// `std::dynamic_pointer_cast` for a model or creation data that several views cast alike one after another,
/// as a card's view, its faces and its layers each cast the card's model at every build: the last object cast
/// to `T` is kept with its cast. An object's class never changes, and the kept owner tells it from a later
/// object at the same address, which cannot be made while the owner is held.
template <class T, class U>
std::shared_ptr<T> ModelCast(const std::shared_ptr<U>& object) {
    struct Last {
        std::weak_ptr<U> owner;
        const U* object = nullptr;
        T* cast = nullptr;
    };
    thread_local Last last;
    // One that nothing owns, as an alias of an empty pointer, has no owner to tell it from a later object
    // at its address: it is cast each time.
    if (object.use_count() == 0) {
        return std::dynamic_pointer_cast<T>(object);
    }
    const bool same =
        object.get() == last.object && !last.owner.owner_before(object) && !object.owner_before(last.owner);
    if (!same) {
        last = {object, object.get(), dynamic_cast<T*>(object.get())};
    }
    return last.cast ? std::shared_ptr<T>(object, last.cast) : nullptr;
}

} // namespace Vexlin::Templates
