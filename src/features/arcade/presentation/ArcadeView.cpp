/*
 * Drives the arcade's scene by looking up steps by name and chaining them through their
 * completions. A play starts with BeginArcadeAction and hands over its prize in
 * RevealArcadeReward; both paths meet in CheckForPrizeReveal, which plays RevealReward once the
 * callbacks and the finished opening are there. A refresh passes through CheckForRefresh in a
 * similar way. The steps share one data record, which carries the prize index, and the input
 * blocker is raised and lowered around these moments.
 */
#include "features/arcade/presentation/ArcadeView.h"

#include "core/logging/VELog.h"
#include "engine/events/Guard.h"
#include "engine/text/Format.h"

namespace Vexlin::Arcade {

void ArcadeView::Awake() {
    ArcadeViewBase::Awake();
    useArcadeButton->Clicked.Add(this, &ArcadeView::RaisePlay);
    if (noEnergyArcadeButton) {
        noEnergyArcadeButton->Clicked.Add(this, &ArcadeView::RaiseOutOfEnergy);
    }
    // From the start, so that an arcade shown without a tab change still ends its steps.
    BuildSequenceTable();
}

void ArcadeView::Start() {
    for (const Ref<AttachPointItem>& slot : GetAllAttachPoints()) {
        if (slot) {
            slot->SetPrizeImages(prizeImages);
        }
    }
}

void ArcadeView::BuildSequenceTable() {
    sequenceDictionary = {
        {Intro, intro.GetRef()},
        {BeginAction, beginAction.GetRef()},
        {RevealReward, revealReward.GetRef()},
        {EndAction, endAction.GetRef()},
        {BeginRefresh, beginRefresh.GetRef()},
        {EndRefresh, endRefresh.GetRef()},
        {SelectCard, selectCard.GetRef()},
        {HideArcade, hideArcade.GetRef()},
        {CelebrateEarnedEnergy, celebrateEarnedEnergy.GetRef()},
        {HideCelebration, hideCelebration.GetRef()},
    };
}

void ArcadeView::PlaySequence(const QString& stepName, OwnedCallback<> complete) {
    // A step the scene leaves unset is skipped, and its completion is dropped without being
    // called.
    if (const Ref<ArcadeSequenceStep> step = GetStep(stepName)) {
        step->Play(sequenceData, std::move(complete));
    }
}

void ArcadeView::ResetScene() {
    BuildSequenceTable();
    ToggleInputBlocker(false);
    PlaySequence(Intro);
}

void ArcadeView::DisableScene() {
    ToggleInputBlocker(false);
    PlaySequence(HideArcade);
}

void ArcadeView::BeginArcadeAction() {
    ToggleInputBlocker(true);
    // Leftovers of an earlier play are cleared before the step starts: BeginAction may complete
    // inside PlaySequence, and old callbacks would then reveal the old prize.
    rewardAction = {};
    endActionCallback = {};
    beginActionComplete = false;
    PlaySequence(BeginAction, {this, &ArcadeView::OnBeginActionComplete});
}

void ArcadeView::OnBeginActionComplete() {
    beginActionComplete = true;
    CheckForPrizeReveal();
}

void ArcadeView::RevealArcadeReward(int rewardIndex, OwnedCallback<> revealCb, OwnedCallback<> endCb) {
    // Written before the check, which reads the index back from the shared record and may start
    // the reveal at once.
    sequenceData->rewardId = rewardIndex;
    rewardAction = std::move(revealCb);
    endActionCallback = std::move(endCb);
    CheckForPrizeReveal();
}

void ArcadeView::CheckForPrizeReveal() {
    // If the reward arrives during the opening, this returns and OnBeginActionComplete calls
    // again; if the opening ends first, RevealArcadeReward makes the call that passes.
    if (!rewardAction || !endActionCallback || !beginActionComplete) {
        return;
    }
    // Taken first: a step that ends by itself completes inside its own play.
    const OwnedCallback<> reveal = std::exchange(rewardAction, {});
    OwnedCallback<> ended = std::exchange(endActionCallback, {});
    beginActionComplete = false;
    const int index = sequenceData->rewardId;
    // With eight prizes, 0 to 7 are revealed; 8 or -1 drops both callbacks, already taken above,
    // and raises RevealSkipped instead.
    if (index < 0 || index >= GetNumberOfPrizes()) {
        VELog::LogError(Format("prizeIndex out of range when revealing prize: index = {0}", index));
        // The play is paid for: without a reveal the reward is still delivered, and the screen let go.
        ToggleInputBlocker(false);
        RevealSkipped.Raise();
        return;
    }
    reveal();
    PlaySequence(RevealReward, std::move(ended));
}

void ArcadeView::BeginPrizeRefreshAnimation() {
    ToggleInputBlocker(true);
    // Reset before the step plays, since BeginRefresh may complete inside PlaySequence and a
    // leftover true would start EndRefresh too early.
    refreshComplete = false;
    PlaySequence(BeginRefresh, {this, &ArcadeView::OnBeginRefreshComplete});
}

void ArcadeView::OnBeginRefreshComplete() {
    beginActionComplete = true;
    CheckForRefresh();
}

void ArcadeView::EndPrizeRefreshAnimation() {
    refreshComplete = true;
    CheckForRefresh();
}

void ArcadeView::CheckForRefresh() {
    if (!beginActionComplete || !refreshComplete) {
        return;
    }
    // The blocker is lowered by EndRefresh's completion, not by its start.
    PlaySequence(EndRefresh, {this, [this] {
                                  ToggleInputBlocker(false);
                                  refreshComplete = false;
                              }});
}

void ArcadeView::ShowEarnedEnergyCelebration(OwnedCallback<> endCb) {
    ToggleInputBlocker(true);
    // The caller's callback, if given, runs before the celebration is hidden.
    PlaySequence(CelebrateEarnedEnergy, {this, [this, endCb = std::move(endCb)] {
                                             if (endCb) {
                                                 endCb();
                                             }
                                             HideEarnedEnergyCelebration();
                                         }});
}

void ArcadeView::HideEarnedEnergyCelebration() {
    PlaySequence(HideCelebration);
    // HideCelebration is played without a completion, so input returns without waiting for that
    // step to end.
    ToggleInputBlocker(false);
}

void ArcadeView::EndArcadeAction() {
    ToggleInputBlocker(false);
    PlaySequence(EndAction);
}

void ArcadeView::ClaimPrize() {
    // The blocker stays up when SelectCard ends; a later call such as EndArcadeAction or
    // ResetScene lowers it.
    ToggleInputBlocker(true);
    PlaySequence(SelectCard);
}

void ArcadeView::SetCost(int numTickets) {
    arcadeCost->SetText(QString::number(numTickets));
}

void ArcadeView::ToggleSpinButtons(bool visible) {
    // Without the second button there is nothing to swap in, so the play button stays as it is
    // even when false is passed.
    if (!noEnergyArcadeButton) {
        return;
    }
    useArcadeButton->SetActive(visible);
    noEnergyArcadeButton->SetActive(!visible);
}

// An unknown or unset name is ignored, while a known step that is not waiting is logged by End.
void ArcadeAnimationTriggers::EndArcadeSequenceStep(const QString& stepName) {
    Guarded([&] {
        if (const Ref<ArcadeSequenceStep> step = arcadeView->GetStep(stepName)) {
            step->End();
        }
    });
}

} // namespace Vexlin::Arcade
