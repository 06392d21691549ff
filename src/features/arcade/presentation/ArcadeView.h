#pragma once

#include "engine/geometry/RectTransform.h"
#include "features/arcade/presentation/ArcadeSequenceStep.h"
#include "features/arcade/presentation/ArcadeViewBase.h"

#include <QHash>
#include <QUrl>

namespace Vexlin::Arcade {

/// The arcade told as a sequence of the scene's own steps: the view plays the step of each moment of a
/// play, a prize refresh and the earned-energy celebration, and reveals a prize once both its opening step
/// and the server's answer are in, whichever comes last.
class ArcadeView : public ArcadeViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto Intro = "Intro";
    static constexpr auto BeginAction = "BeginAction";
    static constexpr auto RevealReward = "RevealReward";
    static constexpr auto EndAction = "EndAction";
    static constexpr auto BeginRefresh = "BeginRefresh";
    static constexpr auto EndRefresh = "EndRefresh";
    static constexpr auto SelectCard = "SelectCard";
    static constexpr auto HideArcade = "HideArcade";
    static constexpr auto CelebrateEarnedEnergy = "CelebrateEarnedEnergy";
    static constexpr auto HideCelebration = "HideCelebration";

    using ArcadeViewBase::ArcadeViewBase;

    /// The server named a prize that has no slot: the reveal did not happen, and the controller delivers
    /// the reward without it.
    Event<> RevealSkipped;

    void BeginArcadeAction() override;
    void SetCost(int numTickets) override;
    void BeginPrizeRefreshAnimation() override;
    void EndPrizeRefreshAnimation() override;
    void ShowEarnedEnergyCelebration(OwnedCallback<> endCb) override;
    void HideEarnedEnergyCelebration() override;
    bool HasNoEnergySpinButton() const override { return bool(noEnergyArcadeButton); }
    void ToggleSelectCardAttachPoint(bool /*toggle*/) override {}
    void ToggleSpinButtons(bool visible) override;

    void ResetScene();
    void DisableScene();
    Ref<ArcadeSequenceStep> GetStep(const QString& stepName) const {
        return sequenceDictionary.value(stepName);
    }
    void SetPrizeIndex(int index) { sequenceData->rewardId = index; }
    void RevealArcadeReward(int rewardIndex, OwnedCallback<> revealCb, OwnedCallback<> endCb);
    void CheckForPrizeReveal();
    void CheckForRefresh();
    void EndArcadeAction();
    void ClaimPrize();
    bool IsHighResDisabled() const { return disableHighRes; }
    Ref<RectTransform> GetArcadeRect() const { return arcadeRect.GetRef(); }
    const ArcadeSequenceData& SequenceData() const { return *sequenceData; }

protected:
    void Awake() override;
    void Start() override;

private:
    void BuildSequenceTable();
    void PlaySequence(const QString& stepName, OwnedCallback<> complete = {});
    void OnBeginActionComplete();
    void OnBeginRefreshComplete();

    AUTHORED(QList<QUrl>, prizeImages);
    AUTHORED_REQUIRED(Button, useArcadeButton);
    AUTHORED_REF(Button, noEnergyArcadeButton);
    AUTHORED_REQUIRED(TextItem, arcadeCost);
    AUTHORED_REF(RectTransform, arcadeRect);
    /// A revealed card keeps its small view.
    AUTHORED(bool, disableHighRes, false);
    AUTHORED_REF(ArcadeSequenceStep, intro);
    AUTHORED_REQUIRED(ArcadeSequenceStep, beginAction);
    AUTHORED_REQUIRED(ArcadeSequenceStep, revealReward);
    AUTHORED_REF(ArcadeSequenceStep, endAction);
    AUTHORED_REF(ArcadeSequenceStep, beginRefresh);
    AUTHORED_REF(ArcadeSequenceStep, endRefresh);
    AUTHORED_REF(ArcadeSequenceStep, selectCard);
    AUTHORED_REF(ArcadeSequenceStep, hideArcade);
    AUTHORED_REQUIRED(ArcadeSequenceStep, celebrateEarnedEnergy);
    AUTHORED_REQUIRED(ArcadeSequenceStep, hideCelebration);

    QHash<QString, Ref<ArcadeSequenceStep>> sequenceDictionary;
    ArcadeSequenceDataPtr sequenceData = std::make_shared<ArcadeSequenceData>();
    OwnedCallback<> rewardAction;
    OwnedCallback<> endActionCallback;
    bool beginActionComplete = false;
    bool refreshComplete = false;
};

/// Lets the scene's animation events end the view's steps by name.
class ArcadeAnimationTriggers : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void EndArcadeSequenceStep(const QString& stepName);

private:
    AUTHORED_REQUIRED(ArcadeView, arcadeView);
};

} // namespace Vexlin::Arcade
