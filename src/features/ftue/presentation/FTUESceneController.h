#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {
class ColorEnhanceable;
class Enhanceable;
class SnapScrollModelRig;
} // namespace Vexlin

namespace Vexlin::FTUE {

class FTUEModelGroup;
class KeyFTUEModelMap;

/// Hangs each first-time page's 3D model on the point that the model rig keeps for the page, plays the one
/// that is selected, and drives an enhanceable with the list's movement, whose colour followers ramp between
/// the colours of the pages on either side.
class FTUESceneController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Init(const QStringList& ids);
    void Show() { sceneRoot->SetActive(true); }
    void Hide() { sceneRoot->SetActive(false); }

    void AttachPointAdded(const Ref<SceneObject>& attachPoint, int index);
    void AttachPointRemoved(int index);
    void AttachPointSelected(int index);
    void AttachPointDeselected(int index);
    /// `position` is the signed fraction of a page by which the list has left page `index`.
    void Scrolled(float position, int index);

protected:
    void Awake() override;

private:
    std::optional<QColor> ColorAt(int index);

    AUTHORED_REQUIRED(SceneObject, sceneRoot);
    AUTHORED_REQUIRED(SnapScrollModelRig, modelRig);
    AUTHORED_REQUIRED(KeyFTUEModelMap, modelGroups);
    AUTHORED_REF(Enhanceable, enhanceableController);
    AUTHORED_LIST(ColorEnhanceable, colorEnhanceables);

    QStringList modelIds;
    QHash<int, Ref<FTUEModelGroup>> modelObjects;
};

} // namespace Vexlin::FTUE
