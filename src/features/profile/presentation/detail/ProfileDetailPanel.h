#pragma once

#include "engine/objects/Component.h"
#include "features/profile/business/ProfileViewModel.h"
#include "features/profile/presentation/MuteButtonLoading.h"

#include <functional>
#include <optional>

namespace Vexlin {
class Button;
class Image;
class LoadingScreenController;
class RatingStars;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectibleController;
} // namespace Vexlin::Collectibles

namespace Vexlin::Profile {

class ProfileStatusIndicator;

/// The figures and buttons of one profile on the profile screen: scores, currencies, followers and status for
/// the user's own, trade, collection, block, mute, lists and report for another collector's. It writes what
/// it is given and turns every press into an event for the screen.
class ProfileDetailPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto UnknownCount = "-";

    using CardTap =
        std::function<void(const QList<Ref<Collectibles::CollectibleController>>& cards, int index)>;

    using Component::Component;

    Event<> OnOverallXPButtonClicked;
    Event<> OnCollectionScoreButtonClicked;
    Event<> OnTrophyButtonClicked;
    Event<> OnCardsOwnedButtonClicked;
    Event<> OnDiamondButtonClicked;
    Event<> OnCoinButtonClicked;
    Event<> OnFollowersButtonClicked;
    Event<> OnFollowingButtonClicked;
    Event<> OnAddFollowingButtonClicked;
    Event<> OnOppTradeButtonClicked;
    Event<> OnCollectionButttonClicked;
    Event<> OnOppCuratedCollectionsClicked;
    Event<> OnOppBlockButtonClicked;
    Event<> OnOppMuteButtonClicked;
    Event<> OnOppListButtonClicked;
    Event<> OnOppReportButtonClicked;
    Event<> OnOnlineStatusButtonClicked;
    Event<> OnTimelineButtonClicked;
    /// A favourite card was tapped: the cards shown, and the tapped one's place among them.
    Event<QList<Ref<Collectibles::CollectibleController>>, int> CollectibleClicked;

    /// Shows unknown values without a model. Always true.
    virtual bool SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser);
    /// A negative number is unknown.
    void SetItemsOwned(double count);
    void SetTrophiesOwned(int count);
    void SetTrophiesTitleText(const QString& text);
    void SetTrophiesLoadingScreen(bool active);
    void SetFollowing(bool following);
    /// `interactable` is false while the collector is blocked.
    void SetIgnoredButtonStates(bool interactable);
    void SetMuteButtonEnabled(bool enabled);
    /// Unknown while the mute state loads: the button waits under a small overlay.
    void SetMuteButtonStates(std::optional<bool> muted);
    void ShowLoading();
    void HideLoading();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind(const Ref<Button>& button, Event<>& event, const QString& featureKey = {});
    void ApplyDisplayRule(const Ref<Button>& button, const Ref<TextItem>& label, const QString& featureKey);

    AUTHORED_REF(Button, overallXPButton);
    AUTHORED_REF(Button, collectionScoreButton);
    AUTHORED_REF(Button, diamondButton);
    AUTHORED_REF(Button, coinButton);
    AUTHORED_REF(Button, trophyButton);
    AUTHORED_REF(Button, cardsOwnedButton);
    AUTHORED_REF(Button, followersButton);
    AUTHORED_REF(Button, followingButton);
    AUTHORED_REF(Button, addFollowingButton);
    AUTHORED_REF(Button, onlineStatusButton);
    AUTHORED_REF(Button, timelineButton);
    AUTHORED_REF(Button, oppCardsOwnedButton);
    AUTHORED_REF(Button, oppTradeButton);
    AUTHORED_REF(Button, oppCollectionButton);
    AUTHORED_REF(Button, oppCuratedCollectionsButton);
    AUTHORED_REF(Button, oppBlockButton);
    AUTHORED_REF(Button, oppMuteButton);
    AUTHORED_REF(Button, oppListButton);
    AUTHORED_REF(Button, oppReportButton);
    AUTHORED_REF(SceneObject, oppCuratedCollectionsButtonRoot);
    AUTHORED_REF(SceneObject, timelineButtonSplitter);
    AUTHORED_REF(TextItem, collectionScoreTextField);
    AUTHORED_REF(TextItem, gemsTextField);
    AUTHORED_REF(TextItem, coinsTextField);
    AUTHORED_REF(TextItem, itemsOwnedTextField);
    AUTHORED_REF(TextItem, trophiesTextField);
    AUTHORED_REF(TextItem, trophiesTitleText);
    AUTHORED_REF(TextItem, followersCountText);
    AUTHORED_REF(TextItem, followingCountText);
    AUTHORED_REF(TextItem, onlineStatusText);
    AUTHORED_REF(TextItem, blockText);
    /// The follow button's words, which say whether the collector is followed already.
    AUTHORED_REF(TextItem, followText);
    AUTHORED_REF(TextItem, muteText);
    AUTHORED_REF(TextItem, oppListText);
    AUTHORED_REF(TextItem, oppTradeText);
    AUTHORED_REF(Image, followUserImage);
    AUTHORED(QUrl, isFollowingImage);
    AUTHORED(QUrl, notFollowingImage);
    AUTHORED_REF(RatingStars, tradeScore);
    AUTHORED_REF(ProfileStatusIndicator, statusIndicator);
    AUTHORED_LIST(LoadingScreenController, loadingScreens);
    AUTHORED_REF(LoadingScreenController, trophiesLoadingScreen);

    bool isMuteButtonEnabled = false;
    MuteButtonLoading muteLoading;
};

} // namespace Vexlin::Profile
