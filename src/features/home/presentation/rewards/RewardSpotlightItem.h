#pragma once

#include "engine/tasks/Routine.h"
#include "features/home/presentation/rewards/RewardSpotlightData.h"

#include <QColor>
#include <QUrl>

namespace Vexlin {
class ButtonPresenter;
class Image;
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Home {

/// The card of one free reward: its icon and title, and a claim button, or a countdown to the moment it can
/// be claimed with, for the mystery box, a button that shows what the box can hold.
class RewardSpotlightItem : public FeatureSpotlightItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto FeatureKey = "HomeModule_Rewards";

    explicit RewardSpotlightItem(QObject* parent = nullptr) : FeatureSpotlightItem(parent) {}

    RewardSpotlightData::Type RewardType() const;
    bool CanViewDetails() const { return RewardType() == RewardSpotlightData::Type::MysteryBox; }

    void Init(const SpotlightDataPtr& data) override;
    void SetClaimableState(bool isClaimable, DateTime claimableTime);
    void SetViewDetailsState(bool shouldShow);
    void StopCountdown();
    void SetIconBasedOnFeatureState(const RewardSpotlightData& data, int index);
    void SetItemValuesBasedOnState(const QList<QUrl>& pictures, int index, bool setActive, QColor colour,
                                   const QUrl& backgroundSprite);
    void OnClaimClicked();
    void OnViewClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Task<> InitAsync(std::shared_ptr<const RewardSpotlightData> data);
    /// Shows the card's title and state from the record it holds now.
    void Repaint();
    Routine Countdown(DateTime claimableTime);

    AUTHORED_REF(TextItem, title);
    AUTHORED_REQUIRED(Image, icon);
    AUTHORED(QList<QUrl>, typeIcons);
    AUTHORED(QList<QUrl>, greyTypeIcons);
    AUTHORED_REF(Image, backgroundIcon);
    AUTHORED(QUrl, colorBackground);
    AUTHORED(QUrl, greyBackground);
    AUTHORED(QColor, headingTextColor, QColor(Qt::white));
    AUTHORED_REF(SceneObject, countdownRoot);
    AUTHORED_REQUIRED(TextItem, countdownTimer);
    AUTHORED(bool, useCountdownTimerPrefix, true);
    AUTHORED_REF(SceneObject, claimableRoot);
    AUTHORED_REQUIRED(ButtonPresenter, claimButton);
    AUTHORED_REF(ButtonPresenter, viewDetailsButton);
    AUTHORED_REF(SceneObject, infoIcon);
    AUTHORED_REF(LoadingScreenController, loadingScreen);

    QString countdownTimerPrefixString;
    std::shared_ptr<const RewardSpotlightData> rewardData;
    Routine countdown;
    /// The icon's own opacity, which a stand-in picture halves.
    float iconAlpha = 1;
};

} // namespace Vexlin::Home
