#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {
class SnapScrollModelRig;
} // namespace Vexlin

namespace Vexlin::FTUE {

class FTUEModelGroup;
class KeyFTUEModelMap;

/// Hangs each first-time page's 3D model on the point that the model rig keeps for the page, plays the one
/// that is selected, and tints the scene between the colours of the pages as the list moves.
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

    /// The colour between the pages' that the scene wears now.
    OBSERVABLE(QColor, tint, Tint);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<QColor> ColorAt(int index);

    AUTHORED_REF(SceneObject, sceneRoot);
    AUTHORED_REF(SnapScrollModelRig, modelRig);
    AUTHORED_REF(KeyFTUEModelMap, modelGroups);

    QStringList modelIds;
    QHash<int, Ref<FTUEModelGroup>> modelObjects;
};

} // namespace Vexlin::FTUE
