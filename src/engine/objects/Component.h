#pragma once

#include "engine/objects/Authored.h"
#include "engine/objects/Behaviour.h"
#include "engine/tasks/Routine.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {

/// A piece of behaviour, declared inside any item in QML or added with `AddComponent`. Behaviour has the life
/// cycle; Authored.h has the fields that QML sets.
class Component : public QObject, public QQmlParserStatus, public Behaviour {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ IsEnabled WRITE AuthorEnabled)

public:
    explicit Component(QObject* parent = nullptr) : QObject(parent), Behaviour(this) {}

protected:
    void classBegin() override { BeginAuthoring(); }
    void componentComplete() override { EndAuthoring(); }

private:
    void AuthorEnabled(bool enabled);
};

} // namespace Vexlin
