#pragma once

#include "features/contests/presentation/lineup/ContestLineupPorts.h"
#include "features/contests/presentation/lineup/ContestLineupSlotsView.h"

namespace Vexlin {
class Button;
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Contests {

using JoinedDetailPtr = Ptr<IJoinedContestDetailedInfo>;

/// The lineup tab's view: the contest's header, its slots and the edit button.
class ContestLineupView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<JoinedDetailPtr> EditSelected;
    Event<JoinedDetailPtr> SeeScheduleSelected;
    Event<JoinedDetailPtr, SlotPtr> SlotSelected;
    Event<JoinedDetailPtr, SlotPtr, CollectibleModelPtr> SlotCardClicked;

    void Show(JoinedDetailPtr contest);
    void ShowLoading();
    void Hide();

protected:
    void Awake() override;

private:
    IJoinedContestHeaderView* Header() const;

    /// The joined contest's header, when the screen places one.
    AUTHORED_REF(Component, contestInfoView);
    AUTHORED_REQUIRED(ContestLineupSlotsView, contestLineupSlotsView);
    AUTHORED_REQUIRED(Button, editButton);
    AUTHORED_REF(SceneObject, content);
    AUTHORED_REF(TextItem, titleText);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);

    JoinedDetailPtr data;
};

} // namespace Vexlin::Contests
