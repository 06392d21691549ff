#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "ui/toasters/IToaster.h"

#include <QHash>
#include <QUrl>

#include <functional>

namespace Vexlin {

class Animator;
class ButtonPresenter;
class Image;
class SceneObject;
class TextItem;

/// The look of one kind of toaster: what shows for it, and its link button if it has one.
class ToasterPanelKeyPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetActive(bool isActive) const;
    void SetInteractable(bool isInteractable) const;

    AUTHORED(Vexlin::ToasterKinds::PanelType, key, ToasterKinds::PanelType::Standard);
    AUTHORED_REF(SceneObject, root);
    AUTHORED_REF(ButtonPresenter, button);
};

/// The picture of one kind of icon.
class ToasterIconKeyPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(Vexlin::ToasterKinds::IconType, key, ToasterKinds::IconType::None);
    AUTHORED(QUrl, icon);
};

/// One toaster: its words, its icon and the panel of its kind. Only the active one answers taps.
class ToasterItemView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    OwnedCallback<const Ref<ToasterItemView>&, const QString&> OnLink;
    OwnedCallback<const Ref<ToasterItemView>&> OnClose;
    OwnedCallback<const Ref<ToasterItemView>&> OnHideComplete;

    void Show(const ToasterData& data);
    void Activate();
    void Hide();

    IToasterPtr Toaster() const { return toasterData; }

    void HandleLink();
    void HandleClose();
    /// Called by the end of the hide animation.
    Q_INVOKABLE void HandleHideComplete();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const QHash<ToasterKinds::PanelType, ToasterPanelKeyPair*>& PanelLookup();
    const QHash<ToasterKinds::IconType, QUrl>& IconLookup();
    void Fire(const QString& trigger) const;

    AUTHORED_REQUIRED(TextItem, titleText);
    AUTHORED_REQUIRED(TextItem, bodyText);
    AUTHORED_REQUIRED(ButtonPresenter, closeButton);
    AUTHORED_LIST(ToasterPanelKeyPair, panelMap);
    AUTHORED_REQUIRED(SceneObject, iconRoot);
    AUTHORED_REF(Image, icon);
    AUTHORED_LIST(ToasterIconKeyPair, iconMap);
    AUTHORED_REF(Animator, animator);
    AUTHORED(QString, showTrigger);
    AUTHORED(QString, activateTrigger);
    AUTHORED(QString, hideTrigger);

    ToasterKinds::PanelType panelType = ToasterKinds::PanelType::Standard;
    QString deepLink;
    IToasterPtr toasterData;
    std::optional<QHash<ToasterKinds::PanelType, ToasterPanelKeyPair*>> panelLookup;
    std::optional<QHash<ToasterKinds::IconType, QUrl>> iconLookup;
};

} // namespace Vexlin
