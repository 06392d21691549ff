#pragma once

#include "engine/objects/Authored.h"
#include "engine/objects/Behaviour.h"
#include "engine/tasks/Routine.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {

/// An item with a life cycle of its own: the base of widgets written in C++, and QML's plain `SceneObject
/// {}`.
class SceneItem : public QQuickItem, public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneObject)

public:
    explicit SceneItem(QQuickItem* parent = nullptr);
    ~SceneItem() override;

protected:
    void classBegin() override;
    void componentComplete() override;
};

} // namespace Vexlin
