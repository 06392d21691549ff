#pragma once

#include "engine/objects/SceneObject.h"

namespace Vexlin {
namespace Detail {

void ReportWrongType(const char* field, const QObject* given, const std::type_info& wantedPointer);

} // namespace Detail

/// A Ref that QML fills in; see AUTHORED_REF. What QML gave is resolved on first use, so a header only has to
/// declare `T`.
template <class T>
class AuthoredRef {
public:
    explicit AuthoredRef(const char* field) : field(field) {}
    AuthoredRef(const AuthoredRef&) = default;

    AuthoredRef& operator=(const AuthoredRef& other) { return *this = other.GetRef(); }

    AuthoredRef& operator=(const Ref<T>& other) {
        source = other.template As<QObject>().Get();
        target = other;
        resolved = true;
        return *this;
    }

    Ref<T> GetRef() const {
        ResolveOnce();
        return target;
    }

    template <class U>
        requires std::convertible_to<T*, U*>
    operator Ref<U>() const {
        return GetRef();
    }

    /// Without a copy of the reference, as frames read authored fields many times over.
    T* Get() const {
        ResolveOnce();
        return target.Get();
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref<T>& other) const { return Get() == other.Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (T* const object = Get()) {
            return object;
        }
        throw EmptyReference(QString("The authored field \"%1\"").arg(field));
    }

    template <class U>
    Ref<U> As() const {
        return GetRef().template As<U>();
    }

    QObject* Source() const { return source; }

    void SetSource(QObject* object) {
        source = object;
        resolved = false;
    }

private:
    void ResolveOnce() const {
        if (!resolved) {
            resolved = true;
            target = Resolve<T>(source);
            if (source && !target) {
                Detail::ReportWrongType(field, source, typeid(T*));
            }
        }
    }

    const char* field;
    QPointer<QObject> source;
    mutable Ref<T> target;
    mutable bool resolved = true;
};

} // namespace Vexlin
