/*
 * Puts a small card into the window of each info page and fills the page's texts from that card's
 * model. A card takes two steps: CreateCollectible enters the page's window in infoLookup and asks
 * the helper for a card, then PassCreatedCollectible finds that entry through the card's parent,
 * stores the controller and fills the page. The entry must therefore exist before the card
 * arrives, and a card whose window has no entry is ignored. Refresh fills a page again from the
 * stored controller, without a new request to the helper.
 */
#include "features/collection/presentation/detail/InfoCollectibleDetailView.h"

#include "cards/views/CollectibleFactory.h"
#include "engine/geometry/RectTransform.h"
#include "features/collection/presentation/detail/CollectibleDetailController.h"
#include "features/collection/presentation/detail/CollectibleDetailInfoView.h"
#include "ui/scroll/SnapScrollCell.h"

namespace Vexlin::CollectibleDetail {

using Collectibles::CollectibleModelPtr;
using DisplayableItems::LayerType;

namespace {

// Gives -1 both for a missing cell and for a cell that has no display index.
int DisplayIndexOf(const Ref<SnapScrollCell>& cell) {
    return cell && cell->DisplayIndex() ? *cell->DisplayIndex() : -1;
}

} // namespace

InfoCollectibleDetailView::InfoCollectibleDetailView(QObject* parent)
    : SubDetailView(parent), uiCollectibleData(std::make_shared<Collectibles::CollectibleCreationData>()) {
    uiCollectibleData->Type = Templates::TemplateType::UITemplate;
    uiCollectibleData->Size = Templates::TemplateSize::Small;
    uiCollectibleData->AllowRotation = true;
}

// Builds the layer list afresh and replaces the old one, so repeated calls do not pile up
// Restricted entries. The creation data is one shared object, so requests made after this call
// carry the new layers.
void InfoCollectibleDetailView::SetIsLocal(bool isLocal) {
    QList<LayerType> layers;
    for (const int layer : thumbnailLayers) {
        layers.append(LayerType(layer));
    }
    if (isLocal) {
        layers.append(LayerType::Restricted);
    }
    uiCollectibleData->LayerTypes = layers;
}

// The mode data is kept for UpdateInfoView, where it decides whether the set name is visible.
void InfoCollectibleDetailView::Init(int, const SubDetailData& data) {
    modeData = data.modeData;
}

// Climbs from the object through its parents and searches below each one, so the nearest ancestor
// with an info view beneath it wins. If the object is a slot beside the info view, the slot itself
// yields nothing and the shared parent then finds it. Inactive views count too, so a page that is
// switched off can still be found. A null object gives a null result.
Ref<CollectibleDetailInfoView> InfoCollectibleDetailView::InfoViewAbove(const Ref<SceneObject>& object) {
    for (Ref<SceneObject> at = object; at; at = at->Parent()) {
        if (const Ref<CollectibleDetailInfoView> info =
                at->GetComponentInChildren<CollectibleDetailInfoView>(Inactive::Include)) {
            return info;
        }
    }
    return {};
}

void InfoCollectibleDetailView::CreateCollectible(CollectionHelper* helper, const Ref<SnapScrollCell>& cell,
                                                  const Ref<SceneObject>& trans, int index,
                                                  std::optional<int> maxVisibleItemCount, Callback cb) {
    const Ref<CollectibleDetailInfoView> info = InfoViewAbove(trans);
    const Ref<RectTransform> window = info ? info->GetInfoCollectibleWindow() : nullptr;
    // With no helper or no window nothing is entered or requested, but the callback still runs so
    // the caller's sequence goes on.
    if (!helper || !window) {
        Call(cb);
        return;
    }
    // Entered before the request, because PassCreatedCollectible drops a card whose window is not
    // in the lookup. The controller stays null until the card arrives.
    infoLookup.insert(KeyOf(window->Object()), InfoViewSet{{}, info});
    helper->CollectibleReadyToDisplay(window->Object(), index, DisplayIndexOf(cell), maxVisibleItemCount,
                                      this, uiCollectibleData);
    Call(cb);
}

void InfoCollectibleDetailView::DestroyCollectible(CollectionHelper* helper, const Ref<SnapScrollCell>& cell,
                                                   const Ref<SceneObject>& trans, int, Callback cb) {
    const Ref<CollectibleDetailInfoView> info = InfoViewAbove(trans);
    const Ref<RectTransform> window = info ? info->GetInfoCollectibleWindow() : nullptr;
    if (helper && window) {
        helper->DestroyCollectibleWithParent(window->Object(), DisplayIndexOf(cell), this);
        // PassDestroyedCollectible removes the same key; whichever comes second finds nothing to
        // remove, which QHash allows.
        infoLookup.remove(KeyOf(window->Object()));
    }
    Call(cb);
}

Ref<Collectibles::CollectibleController>
InfoCollectibleDetailView::GetCollectibleWithTransform(const Ref<SceneObject>& trans) const {
    // The key is the page's window object itself. No climb through the parents is made here, so
    // another object of the page finds nothing. The result is also null while the card is still on
    // its way.
    const auto found = infoLookup.constFind(KeyOf(trans));
    return found == infoLookup.cend() ? Ref<CollectibleController>() : found->cc;
}

void InfoCollectibleDetailView::RevealSubView(const Ref<SceneObject>&, Callback beginCb, Callback endCb) {
    Call(beginCb);
    Call(endCb);
}

void InfoCollectibleDetailView::Refresh(const Ref<SceneObject>& trans, Callback cb) {
    if (const Ref<CollectibleDetailInfoView> info = InfoViewAbove(trans)) {
        if (const Ref<RectTransform> window = info->GetInfoCollectibleWindow()) {
            const auto found = infoLookup.constFind(KeyOf(window->Object()));
            // A page whose card has not arrived is left as it is; PassCreatedCollectible will fill
            // it.
            if (found != infoLookup.cend() && found->cc) {
                UpdateInfoView(info, found->cc->GetModel());
            }
        }
    }
    Call(cb);
}

void InfoCollectibleDetailView::PassCreatedCollectible(const Ref<CollectibleController>& cc, int) {
    const Ref<SceneObject> window = cc ? cc->Object()->Parent() : nullptr;
    // A null card gives a null window, for which there is no entry, so the return below comes
    // before cc is used. A card that arrives after Clear ends here as well.
    const auto found = infoLookup.find(KeyOf(window));
    if (found == infoLookup.end()) {
        return;
    }
    found->cc = cc;
    UpdateInfoView(found->info, cc->GetModel());
}

void InfoCollectibleDetailView::PassDestroyedCollectible(const Ref<CollectibleController>& cc, int) {
    if (cc) {
        infoLookup.remove(KeyOf(cc->Object()->Parent()));
    }
}

void InfoCollectibleDetailView::UpdateInfoView(const Ref<CollectibleDetailInfoView>& infoView,
                                               const CollectibleModelPtr& cardModel) const {
    if (!infoView || !cardModel) {
        return;
    }
    const CollectibleModelPtr& card = cardModel;
    const std::shared_ptr<Collectibles::CollectibleSetDTO>& set = card->Set();
    // Comes before the setters so that it cannot wipe what they write.
    infoView->Reset();
    infoView->SetCollectibleSetData(set);
    infoView->SetID(QString::number(card->CheckListNum()));
    infoView->SetCollectibleID(card->Id());
    infoView->SetReleaseYear(QString::number(card->Year()));
    infoView->SetCardName(card->FullName());
    infoView->SetAvailability(card->Availability());
    infoView->SetSetName(set ? set->SetName : QString());
    infoView->SetWaveAndVariant(set ? set->WaveName : QString(), set ? set->VariantName : QString());
    const QStringList searchFields = card->SearchFields();
    infoView->SetSearchTerm(searchFields.isEmpty() ? QString() : searchFields.first());
    infoView->SetAffiliationText(card->CollectibleAffiliation(), card->ShowAffiliation());
    // A limited card shows its instance count whatever HideCount says: with 3 instances and a
    // limit of 50 the page gets 3 and "50". For other cards HideCount replaces the count with -1.
    if (card->IsLimitedEdition()) {
        infoView->SetInstanceCount(card->GetTotalCardInstanceCount());
        infoView->SetLimitedEditionCount(QString::number(card->LimitedCount()));
    } else {
        infoView->SetInstanceCount(card->HideCount() ? -1 : card->GetTotalCardInstanceCount());
        infoView->ToggleLimitedEditionCount(false);
    }
    // Without mode data the set name is shown; it takes a mode with canSetName false to hide it.
    infoView->SetSetNameVisibility(!modeData || modeData->canSetName);
    infoView->SetAwardBadgeVisibility(card->IsAward());
    // A card may come without a parallel: it then adds nothing to the score.
    const Collectibles::ParallelModelPtr parallel = card->Parallel();
    infoView->SetCollectionScoreValue(parallel ? parallel->CollectionValueBonus() : 0);
}

} // namespace Vexlin::CollectibleDetail
