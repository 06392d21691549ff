#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class ButtonPresenter;
class SceneObject;
class TextItem;

/// The update screen: its words, its button to the store page, and a loading animation over its picture.
class ForceUpdateComponent : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto BodyTerm = "Common/UPDATE_REQUIRED_BODY_ANDROID";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnUpdateClicked();

    AUTHORED_REQUIRED(ButtonPresenter, forceUpdateButton);
    /// Where a loading animation runs while the screen shows; without it none runs.
    AUTHORED_REF(SceneObject, loadingScreenObject);
    AUTHORED_REQUIRED(TextItem, forceUpdateBody);
    Ref<SceneObject> loadingOverlay;
};

} // namespace Vexlin
