#pragma once

#include "engine/objects/Component.h"
#include "engine/text/Color.h"

namespace Vexlin {
class ButtonPresenter;
class Image;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Campaigns {

/// One numbered button of a row of which exactly one is chosen.
class RadioButtonItemBase : public Component {
    Q_OBJECT

public:
    using Component::Component;

    Event<int> RadioButtonSelected;

    void SetButtonText(const QString& text);
    void SetRadioButtonId(int num) { buttonId = num; }
    int ButtonId() const { return buttonId; }
    virtual void ActivateRadioButton() {}
    virtual void DeactivateRadioButton() {}
    void OnTierButtonSelected() { RadioButtonSelected.Raise(buttonId); }

protected:
    void Awake() override;
    Ref<TextItem> Label() const;

private:
    AUTHORED_REQUIRED(ButtonPresenter, tierButton);
    AUTHORED_REQUIRED(TextItem, buttonText);

    int buttonId = 0;
};

/// A plain button of a row.
class RadioButtonItem : public RadioButtonItemBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using RadioButtonItemBase::RadioButtonItemBase;
};

/// A button of a tier's objective selector, coloured by whether it is chosen.
class ObjectiveRadioButtonItem : public RadioButtonItemBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using RadioButtonItemBase::RadioButtonItemBase;

    void ActivateRadioButton() override;
    void DeactivateRadioButton() override;

private:
    /// Coloured by the choice when the layout gives the button one.
    AUTHORED_REF(Image, buttonBackground);
    AUTHORED(QColor, activatedColor);
    AUTHORED(QColor, deactivatedColor);
    AUTHORED_REF(SceneObject, claimImage);
    AUTHORED_REF(SceneObject, failedImage);
};

/// Builds and marks a row of radio buttons; buttons made once are kept for later rows.
class RadioButtonController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<int> RadioButtonSelected;

    void Init(int count, int startingIndex);
    void SetButtonStates(int index);
    void OnRadioButtonSelected(int selectedIndex);
    QString GetRadioButtonText(int i) const;

protected:
    const QList<Ref<RadioButtonItemBase>>& Buttons() const { return radioButtons; }
    Ref<SceneObject> AttachPoint() const { return attachPoint.GetRef(); }

private:
    AUTHORED_TEMPLATE(radioButtonTemplate);
    AUTHORED_REQUIRED(SceneObject, attachPoint);
    AUTHORED(QString, textTemplate, "{0}");

    QList<Ref<RadioButtonItemBase>> radioButtons;
};

} // namespace Vexlin::Campaigns
