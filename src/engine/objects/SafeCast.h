#pragma once

namespace Vexlin {

/// Whether an object's class carries run-time type information. Qt's web engine makes items of classes that
/// were built without it, and `dynamic_cast` crashes on those.
inline bool HasTypeInfo(const void* object) {
    // The Itanium ABI keeps a pointer to the class's type information just before its virtual table, and
    // leaves it null for a class built without.
    const void* const* const vtable = *static_cast<const void* const* const*>(object);
    return vtable != nullptr && vtable[-1] != nullptr;
}

/// `dynamic_cast` for any object of the window, whichever library made it: null for one without type
/// information.
template <class T, class U>
T* SafeCast(U* object) {
    return object != nullptr && HasTypeInfo(object) ? dynamic_cast<T*>(object) : nullptr;
}

} // namespace Vexlin
