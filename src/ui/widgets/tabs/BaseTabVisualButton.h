#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class BaseTabItem;

namespace Fields {
class PropertyField;
}

/// Turns the state of a tab button into the name of its look ("Highlighted", "Depressed"...), which the
/// property fields on its object are given, and to which the button's template may bind what it shows.
class BaseTabVisualButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    OBSERVABLE(QString, stateName, StateName, "NotInteractable");

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply(const QString& state);

    AUTHORED_REF(BaseTabItem, myBaseTabItem);
    QList<Ref<Fields::PropertyField>> visualPropertyFields;
};

} // namespace Vexlin
