#pragma once

#include "engine/controls/Toggle.h"
#include "engine/text/Color.h"

#include <optional>

namespace Vexlin {

class Enhanceable;
class Graphic;
class RawImage;
class TextItem;
class TextureFetchAsync;

/// A toggle with a title, a body, an icon, a colour and objects for each state. All of them are optional.
class ComplexToggle : public Toggle {
    Q_OBJECT
    QML_ELEMENT

public:
    const QString& Title() const { return title; }
    void SetTitle(const QString& text);
    void SetBody(const QString& text);
    /// White without one.
    void SetColor(std::optional<Color> color);
    /// Downloads the picture of a set, by its image name.
    void SetIcon(const QString& icon);
    void SetCheckboxVisibility(bool visible);

    using Toggle::SetInteractable;
    /// Also greys the tint targets out, or back in.
    void SetInteractable(bool interactable, bool instant);
    /// Shows `isOn`, as every change that is announced does.
    void UpdateState();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    AUTHORED_REF(TextItem, titleText);
    AUTHORED_REF(TextItem, bodyText);
    AUTHORED_LIST(SceneObject, onObjects);
    AUTHORED_LIST(SceneObject, offObjects);
    AUTHORED_REF(Enhanceable, enhanceable);
    AUTHORED_REF(SceneObject, checkbox);
    AUTHORED_REF(Graphic, colorGraphic);
    AUTHORED_REF(RawImage, iconImage);
    AUTHORED_REF(TextureFetchAsync, textureFetch);
    AUTHORED(QColor, disabledColor, Color(0.5F, 0.5F, 0.5F).ToQColor());
    AUTHORED_LIST(Graphic, colorTintGraphicTargets);
    QString title;
};

} // namespace Vexlin
