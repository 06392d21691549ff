/*
 * Declares the sub-view that presents cards as pages of facts and also acts as the collection
 * helper's invoker, so cards it requests come back through the Pass methods. The link between
 * request and arrival is infoLookup, keyed by page window. Init supplies the mode data, and one
 * creation data object serves all requests.
 */
#pragma once

#include "cards/views/CollectibleCreationData.h"
#include "features/collection/presentation/CollectionHelper.h"
#include "features/collection/presentation/detail/SubDetailView.h"

namespace Vexlin::CollectibleDetail {

class CollectibleDetailInfoView;

/// The info presentation: a small flat copy of each card in its page's window, and the card's facts around
/// it.
class InfoCollectibleDetailView : public SubDetailView, public Collection::ICollectionHelperInvoker {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit InfoCollectibleDetailView(QObject* parent = nullptr);

    void SetIsLocal(bool isLocal) override;
    void Init(int count, const SubDetailData& data) override;
    void CreateCollectible(CollectionHelper* helper, const Ref<SnapScrollCell>& cell,
                           const Ref<SceneObject>& trans, int index, std::optional<int> maxVisibleItemCount,
                           Callback cb) override;
    void DestroyCollectible(CollectionHelper* helper, const Ref<SnapScrollCell>& cell,
                            const Ref<SceneObject>& trans, int index, Callback cb) override;
    Ref<CollectibleController> GetCollectibleWithTransform(const Ref<SceneObject>& trans) const override;
    // Forgets the entries without asking the helper to destroy the cards; one that arrives later
    // finds no entry and is ignored.
    void Clear() override { infoLookup.clear(); }
    void RevealSubView(const Ref<SceneObject>& trans, Callback beginCb, Callback endCb) override;
    void Refresh(const Ref<SceneObject>& trans, Callback cb) override;
    // Showing, hiding and updating change nothing here, but each must still run its callback.
    void ShowCollectibles(Callback cb) override { Call(cb); }
    void HideCollectibles(Callback cb) override { Call(cb); }
    void UpdateView(const SubDetailData& data, Callback cb) override { Call(cb); }

    void PassCreatedCollectible(const Ref<CollectibleController>& cc, int index) override;
    void PassDestroyedCollectible(const Ref<CollectibleController>& cc, int index) override;

    /// Fills one page from its card.
    void UpdateInfoView(const Ref<CollectibleDetailInfoView>& infoView,
                        const Collectibles::CollectibleModelPtr& cardModel) const;

private:
    // Holds the info view from the moment of the request; cc stays null until the card is handed
    // over.
    struct InfoViewSet {
        Ref<CollectibleController> cc;
        Ref<CollectibleDetailInfoView> info;
    };

    static Ref<CollectibleDetailInfoView> InfoViewAbove(const Ref<SceneObject>& object);
    // The address serves as an identity and is not dereferenced through the lookup. A null window
    // gives a null key.
    static const void* KeyOf(const Ref<SceneObject>& window) { return window.Get(); }

    /// The overlay layers of the small cards, as `LayerType` numbers.
    AUTHORED(QList<int>, thumbnailLayers);

    /// By the window of each page.
    QHash<const void*, InfoViewSet> infoLookup;
    // Null until Init, which UpdateInfoView treats as permission to show the set name.
    CollectibleDetailModeDataPtr modeData;
    // Made in the constructor and passed to each request, so a change to it affects later requests
    // as well.
    Collectibles::CollectibleCreationDataPtr uiCollectibleData;
};

} // namespace Vexlin::CollectibleDetail
