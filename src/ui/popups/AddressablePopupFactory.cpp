/*
 * Loads a popup's template asset, makes a copy of it under the given parent and ties the asset's
 * release to that copy's destruction. Popups asked for by class come through CreateObject, which
 * finds the asset key by field name; those asked for by purpose pass their own field directly.
 * Both paths end in InstantiateAsset, which answers null when the asset does not load.
 */
#include "ui/popups/AddressablePopupFactory.h"

#include "engine/text/TypeName.h"
#include "ui/popups/PopupPanel.h"
#include "ui/popups/info/DisplayPopup.h"

namespace Vexlin {

Ref<PopupPanel> AddressablePopupFactory::InstantiateBlueButtons(const Ref<QObject>& parent) {
    return Resolve<PopupPanel>(InstantiateAsset(blueButtonsPopup, "PopupPanel", parent).Get());
}

Ref<PopupPanel> AddressablePopupFactory::InstantiateFTUEPopup(const Ref<QObject>& parent) {
    return Resolve<PopupPanel>(InstantiateAsset(ftuePopup, "PopupPanel", parent).Get());
}

Ref<PopupPanel> AddressablePopupFactory::InstantiateNotEnoughGemsPopup(const Ref<QObject>& parent) {
    return Resolve<PopupPanel>(InstantiateAsset(notEnoughGemsPopup, "PopupPanel", parent).Get());
}

Ref<EarnCurrencyPopup>
AddressablePopupFactory::InstantiateNotEnoughCurrencyPopup(const Ref<QObject>& parent) {
    return Resolve<EarnCurrencyPopup>(
        InstantiateAsset(notEnoughCurrencyPopup, "EarnCurrencyPopup", parent).Get());
}

Ref<SceneObject> AddressablePopupFactory::CreateObject(const QMetaObject& popupClass,
                                                       const Ref<QObject>& parent) {
    const char* const field = TemplateFieldOf(popupClass);
    // A class without a row in the table ends here, before anything is loaded.
    if (!field) {
        return nullptr;
    }
    // References of one key share what the asset system holds.
    const TemplateReference reference(property(field).toString());
    // The label needs only the bare class name: "Vexlin::Fusion::FusionRewardsPopup" splits at its
    // colons and leaves "FusionRewardsPopup".
    const QByteArray className = QByteArray(popupClass.className()).split(':').last();
    return InstantiateAsset(reference, className, parent);
}

Ref<SceneObject> AddressablePopupFactory::InstantiateAsset(const TemplateReference& reference,
                                                           const QByteArray& popupClass,
                                                           const Ref<QObject>& parent) const {
    // The label names the request in the asset system's log lines.
    const ObjectTemplate source = reference.Load(TypeName(typeid(*this)) + ">" + popupClass);
    if (!source) {
        return nullptr;
    }
    const Ref<SceneObject> copy = source.Instantiate(parent);
    if (copy) {
        // The reference is captured by value because CreateObject passes a local one, which is
        // gone long before the popup is destroyed.
        copy->Destroyed.Add(this, [reference] { reference.Unload(); });
    }
    return copy;
}

} // namespace Vexlin
