#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/views/CollectibleCreationData.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Vexlin {
class ImageView;
}

namespace Vexlin::Collectibles {

class CollectibleController;

/// One card in a fixed place on screen, given its model or only its id (then fetched first). While the card
/// is missing, an image view stands in with a loading, empty or invalid look. The slot owns the card view it
/// made and gives it back to the card factory.
class CollectibleSlotView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<Ref<CollectibleSlotView>, CollectibleModelPtr> CollectibleClicked;
    /// The card view's remove layer was tapped.
    Event<Ref<CollectibleSlotView>, CollectibleModelPtr> RemoveClicked;

    /// Fetches the card under the cache tag unless it is the one shown. Creation data counts as the same only
    /// when it is the same object.
    void Show(const QString& collectibleId, const QString& collectiblesCacheTag,
              const CollectibleCreationDataPtr& creationData);
    void Show(const CollectibleModelPtr& collectibleModel, const CollectibleCreationDataPtr& creationData);
    void ShowLoading();
    void Hide();

    Ref<CollectibleController> CardView() const { return collectibleController; }
    const QString& LoadingCollectibleId() const { return loadingAssignedCollectibleId; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowCard(const CollectibleModelPtr& model);
    void HideCard();
    void ClearCardView();
    Task<> FetchById(QString collectibleId, QString cacheTag);
    CollectibleModelPtr CardModel() const;

    AUTHORED_EXPECTED(SceneObject, collectibleContainer);
    AUTHORED_REQUIRED(ImageView, imageView);

    std::optional<CancellationSource> cancellationTokenSource;
    QString loadingAssignedCollectibleId;
    Ref<CollectibleController> collectibleController;
    CollectibleCreationDataPtr collectibleCreationData;
    bool collectibleControllerCached = false;
};

} // namespace Vexlin::Collectibles
