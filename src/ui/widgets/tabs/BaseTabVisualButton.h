#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class BaseTabItem;

/// Turns the state of a tab button into the name of its look ("Highlighted", "Depressed"...), to which the
/// button's template binds what it shows.
class BaseTabVisualButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    OBSERVABLE(QString, stateName, StateName, "NotInteractable");

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AUTHORED_REF(BaseTabItem, myBaseTabItem);
};

} // namespace Vexlin
