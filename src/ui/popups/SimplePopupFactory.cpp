/*
 * Makes popups by copying a template under the given parent. The named methods each copy a fixed
 * template and return the popup component on it, while CreateObject finds the template from the
 * popup's class.
 */
#include "ui/popups/SimplePopupFactory.h"

#include "ui/popups/PopupPanel.h"
#include "ui/popups/info/DisplayPopup.h"

#include <QQmlComponent>

namespace Vexlin {

Ref<PopupPanel> SimplePopupFactory::InstantiateBlueButtons(const Ref<QObject>& parent) {
    return Resolve<PopupPanel>(Copy(blueButtonsPopup, parent).Get());
}

Ref<PopupPanel> SimplePopupFactory::InstantiateFTUEPopup(const Ref<QObject>& parent) {
    return Resolve<PopupPanel>(Copy(ftuePopup, parent).Get());
}

Ref<PopupPanel> SimplePopupFactory::InstantiateNotEnoughGemsPopup(const Ref<QObject>& parent) {
    return Resolve<PopupPanel>(Copy(notEnoughGemsPopup, parent).Get());
}

Ref<EarnCurrencyPopup> SimplePopupFactory::InstantiateNotEnoughCurrencyPopup(const Ref<QObject>& parent) {
    return Resolve<EarnCurrencyPopup>(Copy(notEnoughCurrencyPopup, parent).Get());
}

Ref<SceneObject> SimplePopupFactory::CreateObject(const QMetaObject& popupClass, const Ref<QObject>& parent) {
    // The field name is then read as a Qt property of this factory, so it must match a declared
    // template exactly. A name without a property casts to a null component.
    const char* const field = TemplateFieldOf(popupClass);
    if (!field) {
        return nullptr;
    }
    const auto source = ObjectTemplate(qvariant_cast<QQmlComponent*>(property(field)));
    return Copy(source, parent);
}

Ref<SceneObject> SimplePopupFactory::Copy(const ObjectTemplate& source, const Ref<QObject>& parent) {
    // An empty template gives null instead of an object.
    return source ? source.Instantiate(parent) : nullptr;
}

} // namespace Vexlin
