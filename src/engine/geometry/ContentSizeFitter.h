#pragma once

#include "engine/geometry/Vector2.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// Keeps its object as large as its content while it is enabled. A layout group needs none unless it also has
/// a size from elsewhere: it is as large as its children by itself.
class ContentSizeFitter : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    OBSERVABLE(bool, fitWidth, FitWidth, false);
    OBSERVABLE(bool, fitHeight, FitHeight, true);

    explicit ContentSizeFitter(QObject* parent = nullptr);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    QQuickItem* Measured() const;
    void Fit();

    /// The object whose implicit size is followed; this one when unset.
    AUTHORED_REF(SceneObject, content);
};

} // namespace Vexlin
