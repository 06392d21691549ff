#pragma once

#include "engine/tasks/Routine.h"
#include "features/contests/presentation/ContestsControllerBase.h"
#include "features/contests/presentation/lineup/ContestLineupView.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin::Contests {

/// The lineup tab of a joined contest: its header, its slots and its comment feed; it leads to the lineup
/// editor, the games and card detail, and tells once per profile that the contest has finished.
class ContestLineupController : public ContestsControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Value& initializerData) override;

    void OnEditSelected(const JoinedDetailPtr& contest);
    void OnSeeScheduleSelected(const JoinedDetailPtr& contest);
    void OnSlotSelected(const JoinedDetailPtr& contest, const SlotPtr& slot);
    void OnSlotCardClicked(const JoinedDetailPtr& contest, const SlotPtr& slot,
                           const CollectibleModelPtr& model);

    JoinedDetailPtr Data() const { return data; }

protected:
    void Awake() override;
    void OnDestroy() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;
    void OnCanvasInvisible() override;

private:
    bool CheckError(DetailedJoinedContestsResultCode code, const QString& message);
    void UpdateView(const JoinedDetailPtr& shown);
    void TryRestartDelayedUpdateView();
    void StopDelayedUpdateView();
    Routine DelayedUpdateView(double seconds);
    /// Both contests are there, with a definition, and are the same one.
    bool IsShown(const JoinedDetailPtr& contest) const;
    IContestFeedPanel* Feed() const;

    AUTHORED_REQUIRED(ContestLineupView, contestLineupView);
    /// The contest's comment feed, when the screen places one.
    AUTHORED_REF(Component, feedController);

    QString contestId;
    JoinedDetailPtr data;
    bool isInProgress = false;
    Routine delayedUpdateViewCoroutine;
};

} // namespace Vexlin::Contests
