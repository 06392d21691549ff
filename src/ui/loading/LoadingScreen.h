#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class TextItem;

/// The look of an overlay that says something is loading. It is active exactly while it shows.
class LoadingScreen : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const QString& optionalText = {}, bool showOverlay = true, bool showAnimation = true);
    void Hide() { SetActive(false); }
    void SetOptionalText(const QString& text);

protected:
    void Awake() override { SetOptionalText({}); }

private:
    AUTHORED_REF(SceneObject, overlay);
    AUTHORED_REF(SceneObject, loadAnimation);
    AUTHORED_REQUIRED(SceneObject, optionalLoadingTextBox);
    AUTHORED_REQUIRED(TextItem, optionalLoadingText);
};

} // namespace Vexlin
