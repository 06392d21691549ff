/*
 * Declares the actions panel for another collector's profile. It keeps a copy of the profile
 * together with the mute state, which is loaded separately after SetData.
 */
#pragma once

#include "engine/tasks/Cancellation.h"
#include "features/profile/presentation/MuteButtonLoading.h"
#include "features/profile/presentation/modules/ProfilePanelModule.h"

namespace Vexlin {
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {

/// What the user can do with another collector: trade, see their collection, card lists and curated
/// collections, block, mute their timeline, or report them.
class OtherUserActionsPanelModule : public ProfilePanelModule {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProfilePanelModule::ProfilePanelModule;

    bool SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // Subclasses may replace what a tap on the curated collections does.
    virtual void HandleOppCuratedCollectionsClicked();

private:
    void HandleTrade();
    void HandleCollection();
    void HandleCardList();
    void HandleReport();
    Task<> OnBlockToggle();
    void OnMuteToggle();
    Task<> ChangeMute();
    Task<> LoadMuteState();
    // An empty value stands for a state still being loaded or changed.
    void SetMuteButtonStates(std::optional<bool> state);
    void SetBlockText(bool blocked);

    AUTHORED_REQUIRED(Button, oppTradeButton);
    AUTHORED_REQUIRED(Button, oppCollectionButton);
    AUTHORED_REQUIRED(Button, oppCuratedCollectionsButton);
    AUTHORED_REQUIRED(Button, oppListButton);
    AUTHORED_REF(Button, oppBlockButton);
    AUTHORED_REF(Button, oppReportButton);
    AUTHORED_REF(Button, oppMuteButton);
    // Hidden as a whole when the curated collections feature is Off.
    AUTHORED_REF(SceneObject, oppCuratedCollectionsButtonRoot);
    AUTHORED_REF(TextItem, oppListText);
    AUTHORED_REF(TextItem, oppTradeText);
    AUTHORED_REF(TextItem, blockText);
    AUTHORED_REF(TextItem, muteText);

    std::optional<ProfileViewModel> profileViewModel;
    // Last known mute state. It changes when a load answers or when a change succeeds, never ahead
    // of the server.
    bool muted = false;
    // Set again on each SetData, from the timeline feature and from whether the user follows the
    // collector.
    bool isMuteButtonEnabled = false;
    MuteButtonLoading muteLoading;
    // Guards the loading of the mute state only; ChangeMute does not use its token.
    CancellationSource muteCancellationTokenSource;
};

} // namespace Vexlin::Profile
