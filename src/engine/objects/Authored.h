#pragma once

#include "engine/objects/AuthoredList.h"
#include "engine/objects/AuthoredRef.h"
#include "engine/objects/ObjectTemplate.h"

// Each macro declares a member of a Q_OBJECT class together with the QML property of the same name.

// QML ignores private signals, so moc is told that the change signal of a private field is public.
#ifdef Q_MOC_RUN
#define VEXLIN_CHANGE_SIGNAL(name)                                                                           \
public:                                                                                                      \
    Q_SIGNAL void name##Changed();
#else
#define VEXLIN_CHANGE_SIGNAL(name) void name##Changed();
#endif

/// A value, with an optional default: `AUTHORED(float, fadeTime, 0.25F);`
#define AUTHORED(Type, name, ...)                                                                            \
    Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed)                                                   \
    VEXLIN_CHANGE_SIGNAL(name)                                                                               \
    Type name {                                                                                              \
        __VA_ARGS__                                                                                          \
    }

/// A reference: `AUTHORED_REF(Button, claimButton);`. QML may give the object itself, or any item or
/// component of the scene object that has one. With `SceneObject` as the type, any item will do.
#define AUTHORED_REF(Type, name)                                                                             \
    Q_PROPERTY(QObject* name READ Read_##name WRITE Write_##name NOTIFY name##Changed)                       \
    QObject* Read_##name() const {                                                                           \
        return name.Source();                                                                                \
    }                                                                                                        \
    void Write_##name(QObject* authored) {                                                                   \
        name.SetSource(authored);                                                                            \
        Q_EMIT name##Changed();                                                                              \
    }                                                                                                        \
    VEXLIN_CHANGE_SIGNAL(name)                                                                               \
    ::Vexlin::AuthoredRef<Type> name {                                                                       \
        #name                                                                                                \
    }

/// A reference that every template of the class sets: `AUTHORED_REQUIRED(TextItem, title);`. As its owner (a
/// component or a scene item) would wake, the engine looks at it once: if it is unset, a message names the
/// scene, the object and the field, and the owner stays asleep, so none of its life cycle runs. Code then
/// uses it with `->` and no test. A field that a template may leave out is an AUTHORED_REF.
#define AUTHORED_REQUIRED(Type, name)                                                                        \
    Q_CLASSINFO("RequiredField", #name)                                                                      \
    AUTHORED_REF(Type, name)

/// A reference that the templates of the class should set, though the owner can do its work without it:
/// `AUTHORED_EXPECTED(TextItem, subtitle);`. If it is unset as the owner wakes, the engine warns once, naming
/// the scene, the object and the field, and wakes the owner all the same; code then tests it or uses its
/// verbs, as for an AUTHORED_REF.
#define AUTHORED_EXPECTED(Type, name)                                                                        \
    Q_CLASSINFO("ExpectedField", #name)                                                                      \
    AUTHORED_REF(Type, name)

/// A list of references: `AUTHORED_LIST(SceneObject, stars);`, given as `stars: [first, second]`.
#define AUTHORED_LIST(Type, name)                                                                            \
    Q_PROPERTY(QQmlListProperty<QObject> name READ Read_##name CONSTANT)                                     \
    QQmlListProperty<QObject> Read_##name() {                                                                \
        return name.Property(this);                                                                          \
    }                                                                                                        \
    ::Vexlin::AuthoredList<Type> name {                                                                      \
        #name                                                                                                \
    }

/// A list that the templates of the class should fill: the engine warns once, as for an AUTHORED_EXPECTED,
/// if it is empty or one of its entries is, and wakes the owner all the same.
#define AUTHORED_EXPECTED_LIST(Type, name)                                                                   \
    Q_CLASSINFO("ExpectedField", #name)                                                                      \
    AUTHORED_LIST(Type, name)

/// An ObjectTemplate: `AUTHORED_TEMPLATE(rowTemplate);`, given as `rowTemplate: MailItemTemplate {}`.
#define AUTHORED_TEMPLATE(name)                                                                              \
    Q_PROPERTY(QQmlComponent* name READ Read_##name WRITE Write_##name NOTIFY name##Changed)                 \
    QQmlComponent* Read_##name() const {                                                                     \
        return name.Source();                                                                                \
    }                                                                                                        \
    void Write_##name(QQmlComponent* authored) {                                                             \
        name = ::Vexlin::ObjectTemplate(authored);                                                           \
        Q_EMIT name##Changed();                                                                              \
    }                                                                                                        \
    VEXLIN_CHANGE_SIGNAL(name)                                                                               \
    ::Vexlin::ObjectTemplate name

/// A template that the templates of the class should set: the engine warns once, as for an AUTHORED_EXPECTED,
/// if it is unset, and wakes the owner all the same. Code tests it (`if (rowTemplate)`) before it
/// instantiates.
#define AUTHORED_EXPECTED_TEMPLATE(name)                                                                     \
    Q_CLASSINFO("ExpectedField", #name)                                                                      \
    AUTHORED_TEMPLATE(name)

/// A value that C++ changes and QML binds to: `OBSERVABLE(bool, busy, IsBusy, false);` gives the property
/// `busy`, `IsBusy()`, `SetIsBusy()` and the signal `busyChanged`. It belongs in the public section.
#define OBSERVABLE(Type, name, Name, ...) VEXLIN_OBSERVABLE(Type, name, Name, , __VA_ARGS__)

/// The members of an OBSERVABLE, whose setter runs `AfterChange` once the change signal has been sent.
#define VEXLIN_OBSERVABLE(Type, name, Name, AfterChange, ...)                                                \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed)                                     \
    const Type& Name() const {                                                                               \
        return name##Value;                                                                                  \
    }                                                                                                        \
    void Set##Name(const Type& newValue) {                                                                   \
        if (name##Value != newValue) {                                                                       \
            name##Value = newValue;                                                                          \
            Q_EMIT name##Changed();                                                                          \
            AfterChange                                                                                      \
        }                                                                                                    \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type name##Value{__VA_ARGS__};                                                                           \
                                                                                                             \
public:                                                                                                      \
    Q_SIGNAL void name##Changed()
