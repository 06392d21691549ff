#pragma once

#include "ui/popups/PopupFactory.h"

namespace Vexlin {

/// A factory whose templates are declared in its scene.
class SimplePopupFactory : public PopupFactory {
    Q_OBJECT
    QML_ELEMENT

public:
    Ref<PopupPanel> InstantiateBlueButtons(const Ref<QObject>& parent) override;
    Ref<PopupPanel> InstantiateFTUEPopup(const Ref<QObject>& parent) override;
    Ref<PopupPanel> InstantiateNotEnoughGemsPopup(const Ref<QObject>& parent) override;
    bool HasNotEnoughGemsPopup() const override { return static_cast<bool>(notEnoughGemsPopup); }

protected:
    Ref<SceneObject> CreateObject(const QMetaObject& popupClass, const Ref<QObject>& parent) override;

private:
    static Ref<SceneObject> Copy(const ObjectTemplate& source, const Ref<QObject>& parent);

    AUTHORED_TEMPLATE(configurablePopup);
    AUTHORED_TEMPLATE(genericPopup);
    AUTHORED_TEMPLATE(blueButtonsPopup);
    AUTHORED_TEMPLATE(ftuePopup);
    AUTHORED_TEMPLATE(commentEntryPopup);
    AUTHORED_TEMPLATE(notEnoughGemsPopup);
};

} // namespace Vexlin
