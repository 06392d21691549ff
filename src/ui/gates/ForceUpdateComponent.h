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

    AUTHORED_REF(ButtonPresenter, forceUpdateButton);
    AUTHORED_REF(SceneObject, loadingScreenObject);
    AUTHORED_REF(TextItem, forceUpdateBody);
    Ref<SceneObject> loadingOverlay;
};

} // namespace Vexlin
