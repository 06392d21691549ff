/*
 * Turns a deep link into a button with a label. The four initializers differ only in whether they
 * take the link type or cut it out of the link, and in whether the text is given or looked up;
 * they meet in `InitView`, which stores the link, sets the label and enables or disables the
 * button. A click later raises the link stored at that moment.
 */
#include "ui/widgets/deeplinks/DeepLinkSimpleButton.h"

#include "core/localization/TextLookup.h"
#include "engine/controls/Button.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

namespace Vexlin {

void DeepLinkSimpleButton::Awake() {
    if (button) {
        // The lambda reads `deeplink` when the click comes, so initializing again changes the
        // target without a new subscription.
        button->Clicked.Add(this, [this] { DeeplinkClicked.Raise(deeplink); });
    }
}

bool DeepLinkSimpleButton::Initialize(const QString& link, std::optional<uint> number,
                                      TextLookup* textLookup) {
    return InitView(DeepLinkManager::GetDeepLinkWithoutArgument(link), link, number, {}, textLookup);
}

bool DeepLinkSimpleButton::Initialize(const QString& deeplinkType, const QString& link,
                                      std::optional<uint> number, TextLookup* textLookup) {
    return InitView(deeplinkType, link, number, {}, textLookup);
}

bool DeepLinkSimpleButton::InitializeWithText(const QString& link, const QString& linkText,
                                              std::optional<uint> number) {
    // No look-up is passed, so an empty `linkText` leaves the button without a label.
    return InitView(DeepLinkManager::GetDeepLinkWithoutArgument(link), link, number, linkText, nullptr);
}

bool DeepLinkSimpleButton::InitializeWithText(const QString& deeplinkType, const QString& link,
                                              const QString& linkText, std::optional<uint> number) {
    return InitView(deeplinkType, link, number, linkText, nullptr);
}

bool DeepLinkSimpleButton::InitView(const QString& deeplinkType, const QString& link,
                                    std::optional<uint> number, const QString& linkText,
                                    TextLookup* textLookup) {
    deeplink = link;
    QString label = linkText;
    if (label.isEmpty() && textLookup) {
        // The key is lower-cased for the look-up only; the feature check gets the type as it came.
        label = textLookup->GetText(deeplinkType.toLower(), QString());
    }
    ShowLabel(label, number);
    UpdateInteractable(deeplinkType);
    return !label.isEmpty();
}

void DeepLinkSimpleButton::ShowLabel(const QString& label, std::optional<uint> number) {
    // An engaged zero is still a number: "Gifts" with 0 reads "Gifts 0".
    text->SetText(label.isEmpty() || !number ? label : Format("{0} {1}", label, *number));
    SceneObject::Of(text)->SetActive(!label.isEmpty());
}

void DeepLinkSimpleButton::UpdateInteractable(const QString& deeplinkType) {
    button.SetInteractable(DeepLinkRoutes::GetDeepLinkFeatureState(deeplinkType) == FeatureState::On);
}

bool DeepLinkSimpleButton::SupportsPluralFor(const QString&) const {
    return false;
}

bool DeepLinkSimpleButton::Interactable() const {
    return button && button->IsInteractable();
}

} // namespace Vexlin
