#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class TextItem;

/// Draws the number of a badge, and hides the badge at 0. Large numbers read "3+".
class RoosterItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MAX_COUNT = 3;

    void SetRoosterCount(int count);
    /// What hides at 0: `hideOverride`, or else the badge's own object.
    Ref<SceneObject> ObjectToHide() const;

private:
    AUTHORED_REF(TextItem, numberText);
    AUTHORED_REF(SceneObject, hideOverride);
};

} // namespace Vexlin
