#pragma once

#include "ui/popups/tooltips/TooltipBlock.h"

namespace Vexlin {

class Button;

/// One button of a tooltip: it runs its own action, then closes every tooltip.
class TooltipButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(TooltipButtonData* data);
    void OnClick();

protected:
    void Awake() override;
    void Start() override;

private:
    void CloseTooltips();

    AUTHORED_REQUIRED(Button, button);
    /// Without it the button keeps its template's look.
    AUTHORED_REF(TextItem, text);
    Ref<TooltipButtonData> onClick;
};

/// The template of one button style.
class TooltipButtonBlockTemplatePair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(Vexlin::TooltipTypes::ButtonStyle, style, ButtonStyle::Stardard);
    AUTHORED_TEMPLATE(buttonBlock);
};

/// A row of buttons, each made from the template of its style.
class TooltipButtonBlock : public TooltipBlock {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(TooltipBlockData* data) override;
    void Reset();

protected:
    void OnDestroy() override { Reset(); }

private:
    ObjectTemplate TemplateOf(ButtonStyle style);

    AUTHORED_TEMPLATE(defaultButtonTemplate);
    AUTHORED_LIST(TooltipButtonBlockTemplatePair, overrideButtonTemplates);
    AUTHORED_REQUIRED(SceneObject, buttonAttach);

    std::optional<QHash<ButtonStyle, ObjectTemplate>> buttonsTypes;
    QList<Ref<TooltipButton>> buttons;
};

} // namespace Vexlin
