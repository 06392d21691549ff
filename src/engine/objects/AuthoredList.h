#pragma once

#include "engine/objects/AuthoredRef.h"

#include <QQmlListProperty>

namespace Vexlin {
namespace Detail {

/// The objects that QML put into a list.
struct AuthoredSources {
    QQmlListProperty<QObject> Property(QObject* owner);

    QList<QPointer<QObject>> objects;
    mutable bool changed = false;
};

} // namespace Detail

/// Shows or hides every object of a list; entries that are empty or gone are passed over.
inline void SetAllActive(const QList<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (SceneObject* const present = object.Get()) {
            present->SetActive(active);
        }
    }
}

/// A list of Refs that QML fills in; see AUTHORED_LIST. It reads like a QList, and `Items()` is that list.
template <class T>
class AuthoredList {
public:
    explicit AuthoredList(const char* field) : field(field) {}

    AuthoredList& operator=(const QList<Ref<T>>& other) {
        Items() = other;
        return *this;
    }

    QList<Ref<T>>& Items() { return Resolved(); }
    const QList<Ref<T>>& Items() const { return Resolved(); }
    operator const QList<Ref<T>>&() const { return Items(); }

    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }
    qsizetype size() const { return Items().size(); }
    bool isEmpty() const { return Items().isEmpty(); }

    /// Empty for an index outside the list.
    Ref<T> operator[](qsizetype index) const { return Items().value(index); }

    /// Shows or hides every object in the list; entries left empty are passed over.
    void SetActive(bool active) const
        requires requires(T* object) { object->SetActive(true); }
    {
        for (const Ref<T>& object : Items()) {
            if (T* const present = object.Get()) {
                present->SetActive(active);
            }
        }
    }

    QQmlListProperty<QObject> Property(QObject* owner) { return sources.Property(owner); }

private:
    QList<Ref<T>>& Resolved() const {
        if (sources.changed) {
            sources.changed = false;
            items.clear();
            for (QObject* source : sources.objects) {
                items.append(Resolve<T>(source));
                if (source && !items.last()) {
                    Detail::ReportWrongType(field, source, typeid(T*));
                }
            }
        }
        return items;
    }

    const char* field;
    Detail::AuthoredSources sources;
    mutable QList<Ref<T>> items;
};

} // namespace Vexlin
