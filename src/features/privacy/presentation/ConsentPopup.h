#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace Vexlin {
class Button;
class Toggle;
} // namespace Vexlin

namespace Vexlin::Privacy {

/// What the consent popup has been told so far.
class ConsentPopupModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    bool IsAgeVerified() const { return ageVerified; }
    void SetAgeVerified(bool verified) { ageVerified = verified; }
    bool IsMarketingAccepted() const { return marketingAccepted; }
    void SetMarketingAccepted(bool accepted) { marketingAccepted = accepted; }

private:
    AUTHORED(bool, ageVerified, false);
    AUTHORED(bool, marketingAccepted, false);
};

/// The controls of the consent popup, as its controller hears them.
class IConsentPopupView {
public:
    virtual ~IConsentPopupView() = default;

    virtual Event<bool>& OnAgeVerified() = 0;
    virtual Event<bool>& OnMarketingAccepted() = 0;
    virtual Event<>& OnConfirmation() = 0;
    virtual Event<>& OnLearnMore() = 0;
};

/// The consent popup's controls: confirming stays off until the user confirms their age.
class ConsentPopupView : public Component, public IConsentPopupView {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<bool>& OnAgeVerified() override { return ageVerified; }
    Event<bool>& OnMarketingAccepted() override { return marketingAccepted; }
    Event<>& OnConfirmation() override { return confirmation; }
    Event<>& OnLearnMore() override { return learnMore; }

    void VerifyAge(bool verified);
    void AcceptMarketing(bool accepted);
    void Confirm();
    void LearnMore();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Event<bool> ageVerified;
    Event<bool> marketingAccepted;
    Event<> confirmation;
    Event<> learnMore;

    AUTHORED_REQUIRED(Toggle, ageVerificationToggle);
    AUTHORED_REQUIRED(Toggle, marketingAcceptToggle);
    AUTHORED_REQUIRED(Button, confirmButton);
    AUTHORED_REQUIRED(Button, learnMoreButton);
};

/// Sends what the user chose in the consent popup, and closes it once their age is confirmed.
class ConsentPopupController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void OnAgeVerified(bool verified);
    void OnMarketingAccepted(bool accepted);
    void OnConfirmation();
    void OnLearnMore();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AUTHORED_REF(ConsentPopupModel, consentPopupModel);
    Ref<IConsentPopupView> consentPopupView;
};

/// Asks a registered user who has not confirmed their age for it, and for their choice of marketing mail.
namespace ConsentUtility {

constexpr auto PopupTemplate = "ConsentPopupTemplate";

/// Returns at once; the popup shows only when the server says that the age is not confirmed.
void CreateConsentPopup();
/// Sends the choices, without waiting for the answer.
void SetAgeVerificationAndMarketingAcceptance(bool marketingAccepted, bool ageVerified);

} // namespace ConsentUtility

} // namespace Vexlin::Privacy
