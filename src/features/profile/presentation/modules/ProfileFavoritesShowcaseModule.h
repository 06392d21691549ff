#pragma once

#include "engine/tasks/Cancellation.h"
#include "features/profile/presentation/modules/ProfilePanelModule.h"

namespace Vexlin {
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectibleController;
class CollectibleCreationData;
} // namespace Vexlin::Collectibles

namespace Vexlin::Profile {

/// Up to five of the collector's favourite cards, drawn at random; a tap opens them in the card detail.
class ProfileFavoritesShowcaseModule : public ProfilePanelModule {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int favoritesShowcaseCount = 5;

    using ProfilePanelModule::ProfilePanelModule;

    bool SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) override;
    void Cleanup();

protected:
    void OnDestroy() override { Cleanup(); }

private:
    Task<> Fill(QString profileId);
    void HandleCardTapped(const Ref<Collectibles::CollectibleController>& card);
    void DestroyCards();
    /// Made on first use: the edition decides which layers the cards carry.
    const std::shared_ptr<Collectibles::CollectibleCreationData>& CreationData();

    AUTHORED_TEMPLATE(favoritesRoot);
    AUTHORED_REF(SceneObject, favoritesParent);
    AUTHORED_REF(SceneObject, favoritesBlockBanner);
    AUTHORED_REF(TextItem, otherUserFavoritesHeader);
    AUTHORED_REQUIRED(LoadingScreenController, favoriteCardsLoadingScreen);
    AUTHORED_REF(TextItem, favoritesHereText);

    QList<std::pair<Ref<Collectibles::CollectibleController>, Ref<SceneObject>>> cards;
    CancellationSource fillCancellation;
    std::optional<ProfileViewModel> profileViewModel;
    std::shared_ptr<Collectibles::CollectibleCreationData> creationData;
};

} // namespace Vexlin::Profile
