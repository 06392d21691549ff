#pragma once

#include "engine/tasks/Cancellation.h"
#include "features/profile/presentation/detail/ProfileDetailPanel.h"

namespace Vexlin::Profile {

/// Up to five of a collector's favourite cards, drawn at random, one in each authored slot. A tap on a card
/// is handed to the screen with the cards shown.
class ProfileFavoritesShowcase : public ProfileDetailPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int FavoriteCount = 5;

    using ProfileDetailPanel::ProfileDetailPanel;

    /// A newer fill takes over from one still loading.
    Task<> FillFavoriteCards(QString profileId);

    const QList<Ref<Collectibles::CollectibleController>>& Cards() const { return collectibleControllers; }

protected:
    void OnDestroy() override;

private:
    void DestroyCards();
    void HandleCardTapped(const Ref<Collectibles::CollectibleController>& card);

    AUTHORED_REQUIRED(LoadingScreenController, favoriteCardsLoadingScreen);
    AUTHORED_LIST(SceneObject, collectibles);
    AUTHORED_REF(SceneObject, favoritesHereText);

    QList<Ref<Collectibles::CollectibleController>> collectibleControllers;
    CancellationSource fillCancellation;
};

} // namespace Vexlin::Profile
