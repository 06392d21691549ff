/*
 * Declares a factory that keeps its popup templates as authored fields and copies one on request.
 * Four popups have a method of their own; CreateObject serves a caller that has just the class, by
 * turning it into a field name and reading that field as a property. The field names are therefore
 * part of the lookup, and renaming one means changing the name that TemplateFieldOf returns too.
 */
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
    // Checks just that the template is set and creates nothing, so it can be asked before a popup
    // is needed.
    bool HasNotEnoughGemsPopup() const override { return static_cast<bool>(notEnoughGemsPopup); }
    Ref<EarnCurrencyPopup> InstantiateNotEnoughCurrencyPopup(const Ref<QObject>& parent) override;
    bool HasNotEnoughCurrencyPopup() const override { return static_cast<bool>(notEnoughCurrencyPopup); }

protected:
    // Returns null for a class that has no template field.
    Ref<SceneObject> CreateObject(const QMetaObject& popupClass, const Ref<QObject>& parent) override;

private:
    // The shared last step of the methods above; static, as it needs nothing but the template and
    // the parent.
    static Ref<SceneObject> Copy(const ObjectTemplate& source, const Ref<QObject>& parent);

    // Several of these, this one included, are not named in the methods above and are reached by
    // property name alone.
    AUTHORED_TEMPLATE(configurablePopup);
    AUTHORED_TEMPLATE(genericPopup);
    AUTHORED_TEMPLATE(blueButtonsPopup);
    AUTHORED_TEMPLATE(ftuePopup);
    AUTHORED_TEMPLATE(commentEntryPopup);
    AUTHORED_TEMPLATE(notEnoughGemsPopup);
    AUTHORED_TEMPLATE(contestRestrictedPopup);
    AUTHORED_TEMPLATE(buttonListPopup);
    AUTHORED_TEMPLATE(buttonListWithImagePopup);
    AUTHORED_TEMPLATE(attachWindowPopup);
    AUTHORED_TEMPLATE(inputFieldPopup);
    AUTHORED_TEMPLATE(communityGuidelinesPopup);
    AUTHORED_TEMPLATE(mailPopup);
    AUTHORED_TEMPLATE(craftingRequirementsPopup);
    AUTHORED_TEMPLATE(signupGiveawaysBonusPopup);
    AUTHORED_TEMPLATE(generatingImagePopup);
    AUTHORED_TEMPLATE(menuPopup);
    AUTHORED_TEMPLATE(earnCurrencyPopup);
    AUTHORED_TEMPLATE(notEnoughCurrencyPopup);
    AUTHORED_TEMPLATE(theaterModePopup);
    AUTHORED_TEMPLATE(dropdownPopup);
    AUTHORED_TEMPLATE(toggleListPopup);
    AUTHORED_TEMPLATE(toggleGroupListPopup);
    AUTHORED_TEMPLATE(sortFilterPopup);
    AUTHORED_TEMPLATE(reportPopup);
    AUTHORED_TEMPLATE(collectionScorePopup);
    AUTHORED_TEMPLATE(seasonInfoPopup);
    AUTHORED_TEMPLATE(seasonPassPopup);
    AUTHORED_TEMPLATE(fusionRewardsPopup);
};

} // namespace Vexlin
