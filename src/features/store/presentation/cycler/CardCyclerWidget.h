#pragma once

#include "cards/views/CollectibleCreationData.h"
#include "cards/views/CollectibleFactory.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin {
class LoadingScreenController;
} // namespace Vexlin

namespace Vexlin::Store {

/// A small stack of cards that changes on a timer: the shown card in front, the next peeking out behind a
/// marker, one more prepared out of sight. Only the cards near the front have views.
class CardCyclerWidget : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int PoolSize = 2;

    using Component::Component;

    /// The position of the card that became the shown one, and its view (none when it did not load).
    Event<int, Ref<Collectibles::CollectibleController>> CollectibleShown;

    Task<> Init(QStringList collectibleIds, QString collectiblesCacheTag,
                Collectibles::CollectibleCreationDataPtr creationData = {});
    void NextItem() { currentIndex = ShowCollectible(currentIndex); }
    int ShowCollectible(int index);
    void Clear();
    void Hide();
    void ShowLoadingIndicator(LoadingScreenType type);
    void HideLoadingIndicator();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { Clear(); }

private:
    void Release(int position);
    /// Opens card detail on the loaded cards, at the tapped one.
    void OnCollectibleTapped(const Ref<DisplayableItems::DisplayableItemController>& card) const;

    AUTHORED(float, cycleTime, 2);
    AUTHORED_REQUIRED(SceneObject, attachPoint);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    /// The marker between the shown card and the one behind; a stack may go without.
    AUTHORED_EXPECTED(SceneObject, terminator);
    AUTHORED(int, shift, 10);
    /// Stand-ins for a card without a view, in front and behind; either may be left out.
    AUTHORED_EXPECTED(SceneObject, invalidCollectibleMark);
    AUTHORED_REF(SceneObject, invalidNextCollectibleMark);

    CancellationSource cancellationTokenSource;
    bool showingLoading = false;
    bool showingInvalidCollectibleMark = false;
    QStringList collectibleIDs;
    StringMap<Collectibles::CollectibleModelPtr> models;
    /// Positions in `collectibleIDs` that are prepared, with their view or none.
    QMap<int, Ref<Collectibles::CollectibleController>> collectables;
    int currentIndex = -1;
    float timer = 0;
    Collectibles::CollectibleCreationDataPtr collectibleCreationData;
};

} // namespace Vexlin::Store
