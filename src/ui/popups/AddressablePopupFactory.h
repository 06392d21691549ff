/*
 * Keeps the asset keys of the popup templates as named fields, which are reached in two ways. The
 * base class's table gives a field name for a popup class and CreateObject reads that field as a
 * property, while the purpose-made popups use their fields directly. A new class-made popup
 * therefore needs both a field here and a row in that table.
 */
#pragma once

#include "core/assets/VexlinAssetReference.h"
#include "ui/popups/PopupFactory.h"

namespace Vexlin {

/// A factory whose templates are assets, loaded when a popup is made and released when it is destroyed.
class AddressablePopupFactory : public PopupFactory {
    Q_OBJECT
    QML_ELEMENT

public:
    Ref<PopupPanel> InstantiateBlueButtons(const Ref<QObject>& parent) override;
    Ref<PopupPanel> InstantiateFTUEPopup(const Ref<QObject>& parent) override;
    Ref<PopupPanel> InstantiateNotEnoughGemsPopup(const Ref<QObject>& parent) override;
    /// Only a popup whose template is named can be made.
    bool HasNotEnoughGemsPopup() const override { return !notEnoughGemsPopup.IsEmpty(); }
    Ref<EarnCurrencyPopup> InstantiateNotEnoughCurrencyPopup(const Ref<QObject>& parent) override;
    bool HasNotEnoughCurrencyPopup() const override { return !notEnoughCurrencyPopup.IsEmpty(); }

protected:
    // Reached through CreatePopup, which afterwards drops a result whose class is not exactly the
    // one asked for.
    Ref<SceneObject> CreateObject(const QMetaObject& popupClass, const Ref<QObject>& parent) override;

private:
    // The class name serves only the log label; it does not choose the template.
    Ref<SceneObject> InstantiateAsset(const TemplateReference& reference, const QByteArray& popupClass,
                                      const Ref<QObject>& parent) const;

    // The name is looked up as a string at run time, so renaming a field without its table row
    // still compiles but no longer finds the template.
    AUTHORED_ASSET(ObjectTemplate, configurablePopup);
    AUTHORED_ASSET(ObjectTemplate, genericPopup);
    AUTHORED_ASSET(ObjectTemplate, blueButtonsPopup);
    AUTHORED_ASSET(ObjectTemplate, ftuePopup);
    AUTHORED_ASSET(ObjectTemplate, commentEntryPopup);
    AUTHORED_ASSET(ObjectTemplate, notEnoughGemsPopup);
    AUTHORED_ASSET(ObjectTemplate, contestRestrictedPopup);
    AUTHORED_ASSET(ObjectTemplate, buttonListPopup);
    AUTHORED_ASSET(ObjectTemplate, buttonListWithImagePopup);
    AUTHORED_ASSET(ObjectTemplate, attachWindowPopup);
    AUTHORED_ASSET(ObjectTemplate, inputFieldPopup);
    AUTHORED_ASSET(ObjectTemplate, communityGuidelinesPopup);
    AUTHORED_ASSET(ObjectTemplate, mailPopup);
    AUTHORED_ASSET(ObjectTemplate, craftingRequirementsPopup);
    AUTHORED_ASSET(ObjectTemplate, signupGiveawaysBonusPopup);
    AUTHORED_ASSET(ObjectTemplate, generatingImagePopup);
    AUTHORED_ASSET(ObjectTemplate, menuPopup);
    AUTHORED_ASSET(ObjectTemplate, earnCurrencyPopup);
    // Has the same class as earnCurrencyPopup. The table holds one template for each class, so
    // this one is reached only through its own method.
    AUTHORED_ASSET(ObjectTemplate, notEnoughCurrencyPopup);
    AUTHORED_ASSET(ObjectTemplate, theaterModePopup);
    AUTHORED_ASSET(ObjectTemplate, dropdownPopup);
    AUTHORED_ASSET(ObjectTemplate, toggleListPopup);
    AUTHORED_ASSET(ObjectTemplate, toggleGroupListPopup);
    AUTHORED_ASSET(ObjectTemplate, sortFilterPopup);
    AUTHORED_ASSET(ObjectTemplate, reportPopup);
    AUTHORED_ASSET(ObjectTemplate, collectionScorePopup);
    AUTHORED_ASSET(ObjectTemplate, seasonInfoPopup);
    AUTHORED_ASSET(ObjectTemplate, seasonPassPopup);
    AUTHORED_ASSET(ObjectTemplate, fusionRewardsPopup);
};

} // namespace Vexlin
