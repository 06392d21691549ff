#pragma once

#include "engine/objects/Component.h"
#include "features/store/data/CurrencyCostData.h"

namespace Vexlin {
class ButtonPresenter;
class LayoutElement;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Store {

/// A button that shows a price: free, gems, coins or the platform's price.
class PurchaseButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> Clicked;

    void Init();
    void Init(const std::optional<CurrencyCostData>& cost) { SetCost(cost); }
    void SetCost(const std::optional<CurrencyCostData>& cost);
    void SetButtonIntractability(bool passedState);

protected:
    void Awake() override { Init(); }
    virtual void OnButtonClicked() { Clicked.Raise(); }

    AUTHORED_REF(ButtonPresenter, button);
    AUTHORED_REF(TextItem, text);

private:
    AUTHORED_REF(SceneObject, gemImage);
    AUTHORED_REF(SceneObject, coinImage);
    AUTHORED_REF(SceneObject, costRoot);
    AUTHORED(QString, cannotAccessTextTemplate, "<color=#FF8000>{0}</color>");
    AUTHORED(QString, cannotAccessButtonIcon,
             "<line-height=80%><voffset=0em><sprite=3187 color=#FF8000></voffset>");

    bool initialized = false;
};

/// One tier tab of a direct-purchase product: a purchase button with a selected look, a custom name and
/// colour, and a compact thumbnail layout.
class SideBarButton : public PurchaseButton {
    Q_OBJECT
    QML_ELEMENT

public:
    using PurchaseButton::PurchaseButton;

    Event<Ref<SideBarButton>> ButtonClicked;

    void SetSelected(bool selected);
    void SetCustomName(const QString& name);
    void SetColor(const QColor& color);
    void SetThumbnail(bool isThumbnail);
    QColor TintColor() const;
    const QString& NameTerm() const { return nameTerm; }
    const QString& CustomName() const { return customName; }

protected:
    void Awake() override;
    void OnButtonClicked() override;

private:
    void InitLayout();

    AUTHORED(QString, nameTerm, "-");
    /// A face whose "color" takes the tier colour, such as a Rectangle.
    AUTHORED_REF(SceneObject, image);
    AUTHORED_REF(TextItem, label);
    AUTHORED_REF(SceneObject, highlight);
    AUTHORED_REF(LayoutElement, layoutElement);
    AUTHORED(int, thumbnailPreferredWidth, 0);
    AUTHORED_LIST(SceneObject, objectsToShowOnThumbnail);
    AUTHORED_LIST(SceneObject, objectsToHideOnThumbnail);

    bool isInitialized = false;
    float preferredWidth = 0;
    QString customName;
};

} // namespace Vexlin::Store
