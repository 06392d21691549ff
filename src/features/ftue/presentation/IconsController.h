#pragma once

#include "engine/objects/Component.h"

namespace Vexlin::FTUE {

/// The feature icons of one first-time page, each an object named after its icon.
class IconsController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize();
    /// Names without an icon are left out.
    void EnableIcons(const QStringList& iconNames);
    void DisableAllIcons();

protected:
    void Start() override { Initialize(); }

private:
    AUTHORED_LIST(SceneObject, icons);
    AUTHORED_REF(SceneObject, divider);

    QHash<QString, int> indexByName;
    bool initialized = false;
};

} // namespace Vexlin::FTUE
