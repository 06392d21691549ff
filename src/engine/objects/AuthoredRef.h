#pragma once

#include "engine/objects/SceneObject.h"

namespace Vexlin {
namespace Detail {

void ReportWrongType(const char* field, const QObject* given, const std::type_info& wantedPointer);

/// Reports, once for each, the fields declared with AUTHORED_REQUIRED that `owner`'s template left unset. The
/// engine calls it where the owner would wake, and then keeps the owner asleep.
void CheckRequiredFields(const QObject& owner);

/// Warns of each field declared with AUTHORED_EXPECTED, AUTHORED_EXPECTED_LIST or AUTHORED_EXPECTED_TEMPLATE
/// that `owner`'s template left unset or empty. The engine calls it once, as the owner wakes all the same.
void CheckExpectedFields(const QObject& owner);

} // namespace Detail

/// A Ref that QML fills in; see AUTHORED_REF. What QML gave is resolved on first use, so a header only has to
/// declare `T`.
///
/// A field that the template may leave out offers the common jobs as verbs that do nothing while it is unset:
/// `badge.SetActive(isNew)`, `title.SetText(name)`, `icon.SetSprite(sprite)`, `claim.SetInteractable(ready)`.
/// One declared with AUTHORED_EXPECTED is the same, but the engine warns once if the template left it unset.
/// A field declared with AUTHORED_REQUIRED is looked at where its owner would wake: left unset, it is
/// reported and the owner never wakes, so the owner's code uses it with `->` and no test.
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

    /// Shows or hides the object, if there is one.
    void SetActive(bool active) const
        requires requires(T* object) { object->SetActive(true); }
    {
        if (T* const object = Get()) {
            object->SetActive(active);
        }
    }

    /// Sets the text, if there is anything to show it.
    void SetText(const QString& text) const
        requires requires(T* object) { object->SetText(QString()); }
    {
        if (T* const object = Get()) {
            object->SetText(text);
        }
    }

    template <class... Args>
    void SetText(Args&&... args) const
        requires requires(T* object) { object->SetText(std::declval<Args>()...); }
    {
        if (T* const object = Get()) {
            object->SetText(std::forward<Args>(args)...);
        }
    }

    /// Sets the picture of an image, if there is one.
    template <class... Args>
    void SetSprite(Args&&... args) const
        requires requires(T* object) { object->SetSprite(std::declval<Args>()...); }
    {
        if (T* const object = Get()) {
            object->SetSprite(std::forward<Args>(args)...);
        }
    }

    /// Sets the picture of a raw image, if there is one.
    template <class... Args>
    void SetTexture(Args&&... args) const
        requires requires(T* object) { object->SetTexture(std::declval<Args>()...); }
    {
        if (T* const object = Get()) {
            object->SetTexture(std::forward<Args>(args)...);
        }
    }

    /// Lets a control take input or not, if there is one.
    void SetInteractable(bool interactable) const
        requires requires(T* object) { object->SetInteractable(true); }
    {
        if (T* const object = Get()) {
            object->SetInteractable(interactable);
        }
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
