#pragma once

#include "core/localization/StringAndParams.h"
#include "features/articles/presentation/widgets/AutoPlayWidgetGroup.h"
#include "features/articles/presentation/widgets/WidgetController.h"

namespace Vexlin {
class Button;
class ButtonPresenter;
class TextItem;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Articles {

/// The face of a reward in an article: title, claim button and the countdown to its opening or its end.
class ClaimableWidgetView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnClaim;
    Event<> OnExpire;
    Event<> OnAvailable;

    void Initialize(const ClaimableWidgetModel& model);
    void SetTitle(const QString& text);
    void EnableClaimButton(bool claimable);
    void HighlightExpirationText(bool highlight);
    void SetClaimButtonText(const StringAndParams& text);
    void SetClaimButtonText(bool claimable);
    void ShowExpirationTimer(bool show);
    void SetWidgetTimerText(const ClaimableWidgetModel& model);

protected:
    void Awake() override;

private:
    void OnExpired();
    void OnClaimAvailable() { OnAvailable.Raise(); }
    void OnClaimClicked() { OnClaim.Raise(); }

    AUTHORED_REF(TextItem, title);
    AUTHORED_REQUIRED(ButtonPresenter, claimButton);
    /// With `timer`, the countdown; without either the widget shows none and never changes by time.
    AUTHORED_REF(TextItem, expirationTime);
    AUTHORED_REF(TimerView, timer);
    /// Only its look: interactable, the countdown reads normal; not, it reads dimmed.
    AUTHORED_REQUIRED(Button, enableExpirationText);
};

/// A reward inside an article, claimed once between its opening and its end. A claim pauses the article's
/// videos, plays the common celebration and reads the widget's status again, which it reports.
class ClaimableWidgetController : public WidgetController {
    Q_OBJECT
    QML_ELEMENT

public:
    using WidgetController::WidgetController;

    /// The widget's id and the status text the server reported for it.
    Event<QString, QString> OnClaim;
    /// The article's videos; none when it has none.
    AutoPlayWidgetGroup* videoWidgets = nullptr;

    void Initialize(WidgetModelPtr model) override;
    void SetWidgetClaimableState(const ClaimableWidgetModel& model);
    void SetWidgetClaimableState(bool claimable);
    Task<> UpdateClaimStatus();
    Task<> OnClaimed();
    void OnExpire();
    void OnClaimAvailable();
    const std::shared_ptr<ClaimableWidgetModel>& Model() const { return model; }

private:
    void StartClaim() { OnClaimed(); }

    AUTHORED_REQUIRED(ClaimableWidgetView, cwView);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, redeemableItemPanel);

    std::shared_ptr<ClaimableWidgetModel> model;
};

} // namespace Vexlin::Articles
