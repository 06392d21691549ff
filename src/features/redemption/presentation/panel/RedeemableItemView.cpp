/*
 * Turns one reward item into a visible cell, and also totals a bundle's gems, coins and packs for
 * a summary view. Init is the way in: it either keeps the views already built for an equal item or
 * clears the cell, has InitData create the content for the item's kind, and then has InitDisplay
 * switch on the matching part and texts. Card, trophy and pack controllers are borrowed from their
 * factories, so the cell holds them until a full Reset or its destruction gives them back. The
 * held item, the remove action and those controllers are the state that the steps share, which
 * makes the order Reset, InitData, InitDisplay matter.
 */
#include "features/redemption/presentation/panel/RedeemableItemView.h"

#include "cards/collectibles/CollectibleManager.h"
#include "cards/views/CollectibleFactory.h"
#include "core/logging/VELog.h"
#include "engine/controls/Button.h"
#include "engine/controls/RawImage.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/packs/presentation/PackItems.h"
#include "features/profile/presentation/ProfileAvatar.h"
#include "features/trophies/presentation/TrophyItems.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/widgets/text/TextBlock.h"

namespace Vexlin::Redemption {
namespace {

// The count goes in first and the title second: 3 packs titled Gold read "3x Gold" with the count
// in bold.
constexpr auto PackCountFormat = "<b>%1x</b> %2";

// Hands a borrowed controller back to its factory and clears the caller's reference. If the
// factory instance is already gone, the reference is simply dropped. Factory can't be deduced from
// the argument, so callers name both types.
template <class Controller, class Factory>
void GiveBack(Ref<Controller>& controller) {
    if (controller) {
        if (const auto factory = Factory::Instance()) {
            factory->Destroy(controller);
        }
    }
    controller = nullptr;
}

} // namespace

void InfoButton::Awake() {
    infoButton->Clicked.Add(this, &InfoButton::OnInfoPress);
}

// Having an action is what makes the button visible; passing an empty one hides it again.
void InfoButton::SetOnInfoButtonPressedAction(OwnedCallback<> action) {
    onInfoButtonPressedAction = std::move(action);
    infoButton->SetActive(bool(onInfoButtonPressedAction));
}

void InfoButton::OnInfoPress() {
    if (onInfoButtonPressedAction) {
        onInfoButtonPressedAction();
    }
}

// Handlers are connected once and look up the item and the remove action when pressed, so a cell
// reused for another item needs no new connection.
void RedeemableItemView::Awake() {
    if (removeButton) {
        removeButton->Clicked.Add(this, &RedeemableItemView::OnRemoveButtonClicked);
    }
    if (setTokensButton) {
        setTokensButton->Clicked.Add(this, [this] {
            // After a full Reset there is no item, and items may carry no set information; a press
            // then does nothing.
            if (viewData && viewData->SetTokensInfo()) {
                OnSetClicked(viewData->SetTokensInfo()->Id);
            }
        });
    }
}

void RedeemableItemView::OnDestroy() {
    Reset(true);
}

// A null item leaves the cell exactly as it was. The item is taken by value, so it stays alive
// even when Reset drops the cell's own reference to it.
void RedeemableItemView::Init(RedeemableItemViewDataPtr data, int index, const QString& collectiblesCacheTag,
                              Action onAction, Action onItemRemoved) {
    if (!data) {
        return;
    }
    // Decided before any Reset, because a full one clears viewData. Packs are always rebuilt, and
    // so are cards shown with a cache tag; other kinds are kept when Compare finds the items
    // equal.
    const bool keepsViews = viewData && viewData->ItemType() != Kind::Pack &&
                            !(viewData->ItemType() == Kind::Collectible && !collectiblesCacheTag.isEmpty()) &&
                            viewData->Compare(*data);
    // Must come before InitData, which may turn the indicator on again for a card that can't be
    // created.
    HideLoadingIndicator();
    if (keepsViews) {
        // The views built for an equal item stay; its actions are bound again, since the item's place among
        // its kind may have moved.
        Reset(false);
        onRemove = std::move(onItemRemoved);
        // Without an action this is an empty callback, so assigning it below also removes the tap
        // handler left from the previous Init.
        const OwnedCallback<Ref<DisplayableItems::DisplayableItemController>> tap =
            onAction ? OwnedCallback<Ref<DisplayableItems::DisplayableItemController>>(
                           this, [onAction](auto) { onAction(); })
                     : OwnedCallback<Ref<DisplayableItems::DisplayableItemController>>();
        if (collectible) {
            collectible->OnTap = tap;
        }
        if (trophy) {
            trophy->OnTap = tap;
        }
        if (avatar) {
            avatar->OnClick = onAction;
        }
        InitDisplay(viewData, index, collectiblesCacheTag);
        return;
    }
    // Gives back the old controllers before InitData overwrites their references, and clears
    // viewData and onRemove before they are set anew.
    Reset(true);
    InitData(data, index, std::move(onAction), std::move(onItemRemoved));
    InitDisplay(data, index, collectiblesCacheTag);
}

// Stores the item and creates or fills the content for its kind; InitDisplay then makes it
// visible. Expects a cell that has just been fully reset.
void RedeemableItemView::InitData(const RedeemableItemViewDataPtr& data, int /*index*/, Action onAction,
                                  Action onItemRemoved) {
    viewData = data;
    onRemove = std::move(onItemRemoved);
    RedeemableItemViewData::Layers layers;
    if (!hideCollectibleLayersOverlay) {
        // The item's own layers win over the cell's defaults; with the overlay hidden the list
        // stays empty.
        layers = data->CollectibleLayers.isEmpty() ? defaultCollectibleLayers : data->CollectibleLayers;
    }
    // Drops the controller argument and calls the plain action. It doesn't check for an empty
    // action, so it is assigned below only where onAction is set.
    const OwnedCallback<Ref<DisplayableItems::DisplayableItemController>> tap(
        this, [onAction](auto) { onAction(); });
    switch (data->ItemType()) {
    case Kind::Coin:
        SetIcon(coinIcon);
        break;
    case Kind::Gem:
        SetIcon(gemIcon);
        break;
    case Kind::XP:
        SetIcon(xpIcon);
        break;
    case Kind::UserTitle1:
    case Kind::UserTitle2:
        SetIcon(userTitleIcon);
        break;
    case Kind::Pack:
        if (const auto factory = Packs::PackFactory::Instance()) {
            const auto creation = std::make_shared<Packs::PackCreationData>();
            Packs::PackDefinitionPtr definition = data->Pack();
            if (!definition) {
                // An item without a definition still gets a pack view, built from the empty model.
                definition = Packs::PackDefinitionModel::Empty();
            }
            pack = factory->Create(std::const_pointer_cast<Packs::PackDefinitionModel>(definition), creation,
                                   PackParent());
        }
        break;
    case Kind::Collectible:
        if (const auto factory = Collectibles::CollectibleFactory::Instance();
            factory && data->Collectible()) {
            const auto creation = std::make_shared<Collectibles::CollectibleCreationData>();
            creation->LayerTypes = layers;
            collectible =
                factory->Create(data->Collectible(), creation,
                                collectibleAttach ? Ref<QObject>(collectibleAttach.Get()) : Object());
        }
        if (collectible && onAction) {
            collectible->OnTap = tap;
        }
        if (!collectible && onAction) {
            // Reset hides the mark, so it has to run before the mark is shown. InitDisplay leaves
            // the mark on afterwards.
            Reset(false);
            ShowPart(invalidCollectibleMark, true);
            ShowLoadingIndicator(invalidCollectibleMark ? LoadingScreenType::Texture
                                                        : LoadingScreenType::Default);
        }
        break;
    case Kind::Trophy:
        if (const auto factory = Trophies::TrophyFactory::Instance(); factory && data->Trophy()) {
            const auto creation = std::make_shared<Trophies::TrophyCreationData>();
            trophy = factory->Create(data->Trophy(), creation,
                                     trophyAttach ? Ref<QObject>(trophyAttach.Get()) : Object());
        }
        if (trophy && onAction) {
            trophy->OnTap = tap;
        }
        break;
    case Kind::Avatar:
        // The avatar view is not created here but reused, so OnClick is assigned even when empty,
        // replacing the earlier handler.
        if (avatar) {
            avatar->Initialize(data->AvatarDefinition(), {}, false, std::nullopt);
            avatar->OnClick = onAction;
        }
        break;
    case Kind::Parallel: {
        const auto cards = Collectibles::CollectibleManager::Instance();
        const Collectibles::ParallelModelPtr parallel = cards ? cards->GetParallel(data->Id()) : nullptr;
        if (parallel) {
            SetParallelColor(parallel->GetColor());
        }
        // With no manager or an unknown id, the name is emptied and hidden.
        parallelName.SetText(parallel ? parallel->Name() : QString());
        parallelName.SetActive(parallel != nullptr);
        for (const Ref<InfoButton>& button : {parallelInfoButton.Get(), parallelImageButton.Get()}) {
            if (button) {
                // Both buttons share one action; an item without one hides them.
                button->SetOnInfoButtonPressedAction(data->OnInfoButtonPressed);
            }
        }
        break;
    }
    case Kind::CraftInfo:
        for (const Ref<InfoButton>& button : {craftInfoButton.Get(), craftInfoImage.Get()}) {
            if (button) {
                button->SetOnInfoButtonPressedAction(data->OnInfoButtonPressed);
            }
        }
        break;
    // Nothing to build for these kinds. The set tokens button reads its set from viewData when
    // pressed.
    case Kind::SetTokens:
    case Kind::ParallelBucket:
    case Kind::OddsBucket:
    case Kind::VIP:
        break;
    }
}

// Only turns parts on, relying on the Reset before it to have hidden those of the previous item.
void RedeemableItemView::InitDisplay(const RedeemableItemViewDataPtr& data, int /*index*/,
                                     const QString& /*collectiblesCacheTag*/) {
    DisplayText(data->DisplayText(), data->ItemType());
    DisplaySecondaryText(data->SecondaryDisplayText);
    switch (data->ItemType()) {
    case Kind::Coin:
    case Kind::Gem:
    case Kind::XP:
    case Kind::UserTitle1:
    case Kind::UserTitle2:
        ShowPart(imageRoot, true);
        break;
    case Kind::Collectible:
        ShowPart(collectibleRoot, true);
        break;
    case Kind::Avatar:
        ShowPart(avatarRoot, true);
        break;
    case Kind::Parallel:
        ShowPart(parallelRoot, true);
        break;
    case Kind::Trophy:
        ShowPart(trophyRoot, true);
        break;
    case Kind::CraftInfo:
        ShowPart(craftInfoRoot, true);
        break;
    case Kind::SetTokens:
        ShowPart(setTokensRoot, true);
        break;
    case Kind::Pack:
        // Replaces the words DisplayText has just set but not their visibility, which still
        // depends on showText. A single pack keeps its normal text. The title is inserted last, so
        // a percent sign in it can't be taken for a placeholder.
        if (data->Count() > 1 && text) {
            const QString title = data->Pack() ? data->Pack()->Title : QString();
            text->SetTextWithEvent(QString(PackCountFormat).arg(data->Count()).arg(title));
        }
        break;
    case Kind::ParallelBucket:
    case Kind::OddsBucket:
    case Kind::VIP:
        break;
    }
    removeButton.SetActive(removeButtonEnabled && onRemove);
}

// With false, only hides parts, so the views and the item can be shown again. With true, also
// drops the item and remove action and returns the controllers, which forces the next Init to
// rebuild. The avatar view stays, as no factory call here made it.
void RedeemableItemView::Reset(bool clearData) {
    removeButton.SetActive(false);
    SetTextVisible(false);
    for (const Ref<SceneObject>& part :
         {imageRoot.Get(), avatarRoot.Get(), parallelRoot.Get(), collectibleRoot.Get(), trophyRoot.Get(),
          setTokensRoot.Get(), craftInfoRoot.Get(), invalidCollectibleMark.Get()}) {
        ShowPart(part, false);
    }
    if (!clearData) {
        return;
    }
    onRemove = {};
    GiveBack<Collectibles::CollectibleController, Collectibles::CollectibleFactory>(collectible);
    GiveBack<Trophies::TrophyController, Trophies::TrophyFactory>(trophy);
    GiveBack<Packs::PackController, Packs::PackFactory>(pack);
    viewData = nullptr;
}

// Keeps the item and its views, so an Init with an equal item can reuse them once loading ends.
void RedeemableItemView::ShowLoading() {
    ShowLoadingIndicator(LoadingScreenType::Default);
    Reset(false);
}

void RedeemableItemView::ShowLoadingIndicator(LoadingScreenType kind) {
    if (loadingScreen) {
        loadingScreen->Show(kind, true);
    }
}

void RedeemableItemView::HideLoadingIndicator() {
    if (loadingScreen) {
        loadingScreen->Hide();
    }
}

void RedeemableItemView::SetParallelColor(const Color& colour) {
    if (parallelImage) {
        // Alpha is forced to full: a colour with alpha 0.5 is still drawn opaque.
        parallelImage->SetColor(colour.WithAlpha(1));
    }
}

void RedeemableItemView::DisplayText(const QString& value, Kind kind) {
    if (!text) {
        return;
    }
    // showText lists, as integers, the kinds whose text this cell displays; other kinds stay
    // without text even when they have one.
    if (value.isEmpty() || !showText.contains(static_cast<int>(kind))) {
        SetTextVisible(false);
        return;
    }
    text->SetTextWithEvent(value);
    SetTextVisible(true);
}

void RedeemableItemView::DisplaySecondaryText(const QString& value) {
    if (!secondaryText) {
        return;
    }
    ShowPart(secondaryTextRoot, !value.isEmpty());
    secondaryText->SetActive(!value.isEmpty());
    secondaryText->SetTextWithEvent(value);
}

// When a text root is set, it alone is switched and the text's own active state is left untouched.
void RedeemableItemView::SetTextVisible(bool visible) {
    if (textRoot) {
        textRoot->SetActive(visible);
    } else if (text) {
        text->SetActive(visible);
    }
}

void RedeemableItemView::OnRemoveButtonClicked() {
    if (onRemove) {
        onRemove();
    }
}

void RedeemableItemView::OnSetClicked(const QString& setId) {
    DeepLinkRoutes::ProcessDeepLink("sets", {setId}, false);
}

// The choice is remembered and applied again by each InitDisplay. Turning it on shows nothing
// while the cell has no remove action.
void RedeemableItemView::SetRemoveButtonVisible(bool visible) {
    removeButtonEnabled = visible;
    removeButton.SetActive(removeButtonEnabled && onRemove);
}

// Accepts a missing part, so a cell layout may leave out the parts it doesn't use.
void RedeemableItemView::ShowPart(const Ref<SceneObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

void RedeemableItemView::SetIcon(const QUrl& icon) {
    if (image) {
        image->SetSource(icon);
    }
}

// Packs are placed beside imageRoot rather than inside it, because Reset hides imageRoot and would
// hide the pack along with it.
Ref<QObject> RedeemableItemView::PackParent() const {
    if (imageRoot && imageRoot->Parent()) {
        return imageRoot->Parent();
    }
    return Object();
}

// A missing bundle, or one without data, is logged and leaves the blocks at their earlier values.
void RedeemableView::Initialize(const Redeemable* redeemable) {
    if (!redeemable || !redeemable->Data()) {
        VELog::LogWarning("Trying to initialize with invalid redeemable");
        return;
    }
    gemBlock->SetValue(redeemable->Gems(), {}, true, true);
    coinBlock->SetValue(redeemable->Coins(), {}, true, true);
    // Adds up the copies across pack ids: 2 of one pack and 3 of another show as 5.
    int packs = 0;
    for (const auto& [id, count] : redeemable->Packs()) {
        packs += count;
    }
    packBlock->SetValue(packs, PACK_PREFIX, true, true);
}

} // namespace Vexlin::Redemption
