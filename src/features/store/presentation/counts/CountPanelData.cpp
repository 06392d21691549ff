/*
 * Fills the rows of a requirement panel, one override for each kind of requirement. The panel
 * calls InitPanelItem with a row. The entry sends its counts through the shared InitRow, adds its
 * own picture, text or tap, and activates the row last. Taps are bound to the panel's TapOwner and
 * capture copies of the ids or models they need, so they don't reach back into the entry. Card and
 * trophy entries also create a controller inside the row, which they keep until OnDispose gives it
 * back to its factory.
 */
#include "features/store/presentation/counts/CountPanelData.h"

#include "cards/collectibles/CollectibleManager.h"
#include "cards/views/CollectibleFactory.h"
#include "core/logging/VELog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "features/crafting/presentation/CraftingScreens.h"
#include "features/store/presentation/counts/CollectibleCountItem.h"
#include "features/trophies/presentation/TrophyItems.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Store {

// The met colour starts at equality: 3 of 3 is met, 2 of 3 is not. An unknown count of -1 stays
// below a total of 0 and so takes the not-met colour.
void CountPanelData::InitRow(CollectibleCountItem& item, const ICollectibleCountPanel& panel,
                             const QString& title) const {
    const QColor color =
        CurrentCount < TotalCount ? panel.CollectibleCountNotMetColor() : panel.CollectibleCountMetColor();
    item.Init(CurrentCount, TotalCount, color, title);
}

// Draws either a card or a parallel. CollectibleModel wins when both are set, and ParallelId is
// read only without it. With neither, the row shows just its counts.
void CollectibleCountPanelData::InitPanelItem(CollectibleCountItem& item, int /*index*/,
                                              ICollectibleCountPanel& panel) {
    // The owned count stands in for an unknown one before the row is drawn, never after.
    if (CollectibleModel && CurrentCount < 0) {
        // Written back to the entry, so later draws reuse this number instead of asking the model
        // again.
        CurrentCount = CollectibleModel->OwnedCount();
    }
    InitRow(item, panel, QString());
    if (CollectibleModel) {
        // The row decides which layers its card shows, so they must be in the creation data before
        // Create reads it.
        collectibleCreationData->LayerTypes = item.CollectibleLayerTypes();
        if (const auto factory = Collectibles::CollectibleFactory::Instance()) {
            collectibleController =
                factory->Create(CollectibleModel, collectibleCreationData, item.CollectibleAttach());
        }
        if (collectibleController) {
            // The tap holds the panel as a bare pointer, so it depends on TapOwner ending no later
            // than the panel does.
            ICollectibleCountPanel* owner = &panel;
            const Ref<DisplayableItems::DisplayableItemController> card = collectibleController;
            item.SetPictureTap({panel.TapOwner(), [owner, card] { owner->OnCollectibleTapped(card); }});
        }
    } else if (!ParallelId.isEmpty()) {
        // The found model is kept, so the manager is asked again only while the lookup has given
        // nothing.
        if (!ParallelModel) {
            const auto manager = Collectibles::CollectibleManager::Instance();
            ParallelModel = manager ? manager->GetParallel(ParallelId) : nullptr;
        }
        if (!ParallelModel) {
            VELog::LogError(Format("Failed to get Parallel Model by '{0}' ID", ParallelId));
            // An unknown parallel still gets a visible row with its counts, only without the
            // parallel colour.
            item.SetActive(true);
            return;
        }
        item.SetParallelColor(ParallelModel->GetColor());
    }
    item.SetActive(true);
}

// Runs from Dispose and again from the destructor. Clearing the controller at the end makes the
// second call return at once.
void CollectibleCountPanelData::OnDispose() {
    if (!collectibleController) {
        return;
    }
    // The tap is emptied before the controller goes back, so the factory doesn't receive one that
    // still calls out.
    collectibleController->OnTap = {};
    if (const auto factory = Collectibles::CollectibleFactory::Instance()) {
        factory->Destroy(collectibleController);
    }
    collectibleController = {};
}

void TextCountPanelData::InitPanelItem(CollectibleCountItem& item, int /*index*/,
                                       ICollectibleCountPanel& panel) {
    InitRow(item, panel, QString());
    item.SetGenericText(TextToDisplay);
    const QString link = Deeplink;
    // The callback is set even without a link; the check inside makes such a tap do nothing.
    item.SetDeeplinkCallback({panel.TapOwner(), [link] {
                                  if (!link.isEmpty()) {
                                      DeepLinkManager::Navigate(link, DeepLinkSource::CAMPAIGNS);
                                  }
                              }});
    item.SetActive(true);
}

void CommentCountPanelData::InitPanelItem(CollectibleCountItem& item, int /*index*/,
                                          ICollectibleCountPanel& panel) {
    // The article is looked up again on each draw, so a row drawn after a new load picks up its
    // result. An id not in the map leaves model null, the title blank and the tap without effect.
    const Articles::ArticleModelPtr* found = panel.ArticleModels().Find(ItemId);
    model = found ? *found : nullptr;
    InitRow(item, panel, model ? model->Title() : QString());
    const Articles::ArticleModelPtr article = model;
    item.SetNewsItem({panel.TapOwner(), [article] {
                          if (!article) {
                              return;
                          }
                          // Opened from a comment: the article shows its comments.
                          Navigator::Url()->NavigateToUrl(
                              Navigator::LayoutMiddleMain,
                              LayoutDefinitions::GetArticleDetailScreen(Value(
                                  std::make_shared<Articles::ArticleInitializationData>(article, true))));
                      }});
    item.SetActive(true);
}

void CraftCountPanelData::InitPanelItem(CollectibleCountItem& item, int /*index*/,
                                        ICollectibleCountPanel& panel) {
    InitRow(item, panel, Title);
    // Copied to a local so that the lambda captures the id itself and not this entry.
    const QString craftId = ItemId;
    item.SetCraft({panel.TapOwner(), [craftId] {
                       Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                                       Crafting::CraftingScreens::GetCraftingScreen(craftId),
                                                       {.clearStack = true});
                   }});
    item.SetActive(true);
}

void TrophyCountPanelData::InitPanelItem(CollectibleCountItem& item, int /*index*/,
                                         ICollectibleCountPanel& panel) {
    InitRow(item, panel, QString());
    const auto factory = Trophies::TrophyFactory::Instance();
    if (factory && trophyModel) {
        // Made anew for each draw, as only the size differs from the defaults.
        auto small = std::make_shared<DisplayableItems::DisplayableItemCreationData>();
        small->Size = Templates::TemplateSize::Small;
        trophyController = factory->Create(trophyModel, small, item.CollectibleAttach());
    }
    // Without a factory, a model or a controller the row keeps its counts and is still shown, but
    // gets no picture tap from here.
    if (trophyController) {
        ICollectibleCountPanel* owner = &panel;
        const Trophies::TrophyModelPtr trophy = trophyModel;
        item.SetPictureTap({panel.TapOwner(), [owner, trophy] { owner->OnTrophyTapped(trophy); }});
    }
    item.SetActive(true);
}

// Follows the same order as the card entry: empty the tap, destroy, then clear the reference so
// that a repeat does nothing.
void TrophyCountPanelData::OnDispose() {
    if (!trophyController) {
        return;
    }
    trophyController->OnTap = {};
    if (const auto factory = Trophies::TrophyFactory::Instance()) {
        factory->Destroy(trophyController);
    }
    trophyController = {};
}

void ProductCountPanelData::InitPanelItem(CollectibleCountItem& item, int /*index*/,
                                          ICollectibleCountPanel& panel) {
    InitRow(item, panel, QString());
    const QString* image = panel.ProductImages().Find(ItemId);
    // Stays empty when product details are turned off, and SetProduct then receives a callback
    // with no target.
    OwnedCallback<> tap;
    if (EnableTapToProductDetails) {
        ICollectibleCountPanel* owner = &panel;
        const QString productId = ItemId;
        tap = {panel.TapOwner(), [owner, productId] { owner->OnProductTapped(productId); }};
    }
    item.SetProduct(image ? *image : QString(), std::move(tap));
    item.SetActive(true);
}

} // namespace Vexlin::Store
