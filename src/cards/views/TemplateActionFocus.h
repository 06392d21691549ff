#pragma once

#include "cards/items/DisplayableItemAction.h"

namespace Vexlin {
class Graphic;
class Light;
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// The "focus" action of a card template: dims the card's lights and greys its canvases as it loses focus.
class TemplateActionFocus : public DisplayableItems::TemplateAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using TemplateAction::TemplateAction;

    QString Id() const override { return DisplayableItems::DisplayableItemAction::FOCUS; }
    QString ParamName() const override { return {}; }
    /// Gathers the drawn parts of the canvases again, inactive ones included.
    void UpdateCanvases(bool force);
    Task<bool> ExecuteAction(DisplayableItems::ActionParamsPtr parameters, CancellationToken token) override;

protected:
    void Start() override;

private:
    AUTHORED_LIST(Light, focusLights);
    AUTHORED_LIST(SceneObject, focusCanvases);
    /// A light's share of its normal intensity when fully unfocused.
    AUTHORED(float, unfocusedLightValue, 0.5F);
    /// The grey of the canvases when fully unfocused.
    AUTHORED(float, unfocusedImageValue, 0.5F);

    QList<float> focusLightDefaults;
    QList<Ref<Graphic>> renderers;
};

} // namespace Vexlin::Collectibles
