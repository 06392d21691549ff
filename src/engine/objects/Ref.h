#pragma once

#include <QHashFunctions>
#include <QObject>
#include <QPointer>

#include <concepts>
#include <stdexcept>
#include <typeinfo>

namespace Vexlin {

/// Thrown where a null pointer would have crashed.
class EmptyReference : public std::logic_error {
public:
    explicit EmptyReference(const QString& what);
    explicit EmptyReference(const std::type_info& pointerType);
};

namespace Detail {

/// The record that Qt keeps of an object's life once a guard watches it: it outlives the object for as long
/// as a guard holds it, so no later object is given the same one. Null for no object.
const void* LifeRecordOf(const QObject* object);

} // namespace Detail

/// A weak reference to a QObject, or to an interface that one implements. It reads as empty once the object
/// is destroyed, and throws EmptyReference when an empty one is dereferenced. `T` may be only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : guard(ObjectOf(object)), pointer(object), life(Detail::LifeRecordOf(guard.data())) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : guard(other.guard), pointer(other.Get()), life(other.life) {}

    /// The object, or null.
    T* Get() const { return guard ? pointer : nullptr; }
    explicit operator bool() const { return !guard.isNull(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!guard) {
            throw EmptyReference(typeid(T*));
        }
        return pointer;
    }

    /// The same object as another type; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(guard.data());
    }

    /// A reference keeps its identity after its object has gone, so that it can stay a key in a hash. A later
    /// object at the same address is another one.
    bool operator==(const Ref& other) const { return pointer == other.pointer && life == other.life; }
    bool operator==(std::nullptr_t) const { return guard.isNull(); }
    friend size_t qHash(const Ref& ref, size_t seed = 0) { return qHash(quintptr(ref.pointer), seed); }

private:
    template <class U>
    friend class Ref;

    template <class U>
    static QObject* ObjectOf(U* object) {
        return const_cast<QObject*>(dynamic_cast<const QObject*>(object));
    }

    QPointer<QObject> guard;
    T* pointer = nullptr;
    /// What tells this object from a later one at the same address; the guard keeps it alive.
    const void* life = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Vexlin
