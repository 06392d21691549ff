#pragma once

#include "engine/controls/Toggle.h"
#include "engine/text/Color.h"

#include <optional>

namespace Vexlin {

class Enhanceable;
class Graphic;
class TextItem;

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
    void SetCheckboxVisibility(bool visible);

    using Toggle::SetInteractable;
    /// Also greys the tint targets out, or back in.
    void SetInteractable(bool interactable, bool instant);
    /// Shows `isOn`, as every change that is announced does.
    void UpdateState();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    AUTHORED_REF(TextItem, titleText);
    AUTHORED_REF(TextItem, bodyText);
    AUTHORED_LIST(SceneObject, onObjects);
    AUTHORED_LIST(SceneObject, offObjects);
    AUTHORED_REF(Enhanceable, enhanceable);
    AUTHORED_REF(SceneObject, checkbox);
    AUTHORED_REF(Graphic, colorGraphic);
    AUTHORED(QColor, disabledColor, Color(0.5F, 0.5F, 0.5F).ToQColor());
    AUTHORED_LIST(Graphic, colorTintGraphicTargets);
    QString title;
};

} // namespace Vexlin
