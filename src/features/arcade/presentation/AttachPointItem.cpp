/*
 * Fills one prize slot with either a flat picture or a live card, pack or avatar made by its
 * factory. Each way of showing a prize first clears the previous item, then records a replay that
 * can repeat the same display in another slot. Live items hang under the attach object and go back
 * to their factory on the next change or on destruction. The slot's button runs a stored callback,
 * while a tap on a card is raised as an event with its model.
 */
#include "features/arcade/presentation/AttachPointItem.h"

#include "cards/views/CollectibleCreationData.h"
#include "cards/views/CollectibleFactory.h"
#include "engine/controls/Button.h"
#include "engine/controls/RawImage.h"
#include "features/customization/presentation/AvatarItems.h"
#include "features/packs/presentation/PackItems.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin::Arcade {

using ItemType = Redemption::RedeemableItemData::Type;

void AttachPointItem::Awake() {
    if (button) {
        button->Clicked.Add(this, &AttachPointItem::OnClicked);
    }
}

void AttachPointItem::OnDestroy() {
    // Drops the click callback here because Reset clears only the live items.
    onClicked = {};
    Reset();
}

// Turns the image on again after an earlier prize or Hide switched it off.
void AttachPointItem::RestoreGeometry() {
    image->SetActive(true);
}

// The prize type's numeric value is the index into prizeImages. A value outside the list gives an
// empty URL, so no picture of an earlier prize is left behind.
void AttachPointItem::ShowPicture(PrizeType type) {
    const auto index = static_cast<qsizetype>(type);
    image->SetSource(index >= 0 && index < prizeImages.size() ? prizeImages[index] : QUrl());
}

void AttachPointItem::Init(const Redemption::RedeemableItemViewData& data, bool claimed,
                           Templates::TemplateSize templateSize, OwnedCallback<> onClick) {
    // Comes before any setup, since the setup methods overwrite the item references and the old
    // item could no longer be destroyed.
    Reset();
    RestoreGeometry();
    // Captures its arguments by value, as it may run long after this call. The empty callback
    // leaves the copy's button inactive, and the copy records a replay of its own through the same
    // call.
    replay = {this, [data, claimed, templateSize](AttachPointItem& copy) {
                  copy.Init(data, claimed, templateSize, {});
              }};
    // Off by default, because packs, cards and avatars appear as live items. Only coins and gems
    // turn it back on.
    image->SetActive(false);
    SetClaimedPrizeVisual(claimed);
    switch (data.ItemType()) {
    case ItemType::Coin:
        currentPrizeType = PrizeType::Coins;
        image->SetActive(true);
        ShowPicture(PrizeType::Coins);
        break;
    case ItemType::Gem:
        currentPrizeType = PrizeType::Gems;
        image->SetActive(true);
        ShowPicture(PrizeType::Gems);
        break;
    case ItemType::Pack:
        currentPrizeType = PrizeType::Packs;
        SetupPack(data.Pack(), templateSize);
        break;
    case ItemType::Collectible:
        currentPrizeType = PrizeType::Cards;
        SetupCollectible(data.Collectible(), templateSize);
        break;
    case ItemType::Avatar:
        currentPrizeType = PrizeType::Avatar;
        SetupAvatar(data.AvatarDefinition(), templateSize);
        break;
    default:
        Hide();
        break;
    }
    // Tested before the move on a line of its own. Within one call the order of argument
    // evaluation is not fixed, so the callback could already be empty when tested.
    const bool clickable = bool(onClick);
    SetButtonInteractable(clickable, std::move(onClick));
}

// Shows only the kind of prize, without making a live item. Cards and packs get no picture here,
// while the other kinds take theirs from prizeImages.
void AttachPointItem::SetImage(PrizeType prizeType, bool claimed, Templates::TemplateSize /*templateSize*/,
                               OwnedCallback<> onClick) {
    Reset();
    RestoreGeometry();
    replay = {this, [prizeType, claimed](AttachPointItem& copy) {
                  // The size is unused by this overload, so the value passed on has no effect.
                  copy.SetImage(prizeType, claimed, Templates::TemplateSize::Small, {});
              }};
    SetClaimedPrizeVisual(claimed);
    currentPrizeType = prizeType;
    if (prizeType == PrizeType::Cards || prizeType == PrizeType::Packs) {
        image->SetActive(false);
    } else {
        ShowPicture(prizeType);
    }
    const bool clickable = bool(onClick);
    SetButtonInteractable(clickable, std::move(onClick));
}

void AttachPointItem::SetImage(const QString& imageUrl, PrizeType prizeType, OwnedCallback<> /*onClick*/) {
    Reset();
    RestoreGeometry();
    replay = {this, [imageUrl, prizeType](AttachPointItem& copy) { copy.SetImage(imageUrl, prizeType, {}); }};
    currentPrizeType = prizeType;
    // Only an avatar is fetched from the URL. Other kinds end with the claimed visual on and the
    // image off.
    if (prizeType != PrizeType::Avatar) {
        SetClaimedPrizeVisual(true);
        image->SetActive(false);
        return;
    }
    SetClaimedPrizeVisual(false);
    if (textureFetch) {
        textureFetch->Init(imageUrl, image.GetRef());
        textureFetch->Fetch();
    }
}

void AttachPointItem::Hide() {
    Reset();
    // Replaces the replay of the former prize, so that CopyTo hides the other slot too instead of
    // bringing that prize back.
    replay = {this, [](AttachPointItem& copy) { copy.Hide(); }};
    SetClaimedPrizeVisual(true);
    SetButtonInteractable(false, {});
    image->SetActive(false);
}

// Destroys whatever live item the slot holds and can be called repeatedly. References are cleared
// even when a factory no longer exists. The replay, prize type, click callback and claimed visuals
// stay as they were.
void AttachPointItem::Reset() {
    if (collectible) {
        // The handler captures this slot, so it is detached before the card goes back to the
        // factory.
        collectible->OnTap = {};
        if (const auto factory = Collectibles::CollectibleFactory::Instance()) {
            factory->Destroy(collectible);
        }
    }
    collectible = nullptr;
    if (avatar) {
        if (const auto factory = Customization::AvatarFactory::Instance()) {
            factory->Destroy(avatar);
        }
    }
    avatar = nullptr;
    if (pack) {
        if (const auto factory = Packs::PackFactory::Instance()) {
            factory->Destroy(pack);
        }
    }
    pack = nullptr;
}

// Keeps the two visuals opposite, so one call switches both.
void AttachPointItem::SetClaimedPrizeVisual(bool state) {
    claimedPrizeVisual.SetActive(state);
    unclaimedPrizeVisual.SetActive(!state);
}

void AttachPointItem::SetButtonInteractable(bool interactable, OwnedCallback<> onClick) {
    if (!button) {
        return;
    }
    button->SetInteractable(interactable);
    // A button that is not interactable keeps no callback, which also frees what the old one
    // captured.
    onClicked = interactable ? std::move(onClick) : OwnedCallback<>();
}

void AttachPointItem::CopyTo(AttachPointItem& copy) const {
    // Has to precede the replay, because the copy looks up pictures in its own list.
    copy.SetPrizeImages(prizeImages);
    if (replay) {
        replay(copy);
    }
}

void AttachPointItem::OnClicked() {
    if (onClicked) {
        onClicked();
    }
}

void AttachPointItem::SetupCollectible(const Collectibles::CollectibleModelPtr& model,
                                       Templates::TemplateSize size) {
    const auto factory = Collectibles::CollectibleFactory::Instance();
    // Without a model or a factory the slot stays empty. A missing pack definition, by contrast,
    // still yields a default model in SetupPack.
    if (!model || !factory) {
        return;
    }
    auto creation = std::make_shared<Collectibles::CollectibleCreationData>();
    creation->Size = size;
    creation->LayerTypes.append(DisplayableItems::LayerType::Type);
    collectible = factory->Create(model, creation, Ref<QObject>(itemAttach.Get()));
    if (collectible) {
        collectible->OnTap = OwnedCallback<Ref<DisplayableItems::DisplayableItemController>>(
            this, [this](const Ref<DisplayableItems::DisplayableItemController>& tapped) {
                // The tap arrives with the general controller type, so it is reported only if the
                // cast to a card controller succeeds.
                const auto card = tapped.As<Collectibles::CollectibleController>();
                if (card) {
                    OnCollectibleTap.Raise(card->GetModel());
                }
            });
    }
}

void AttachPointItem::SetupPack(const Packs::PackDefinitionPtr& definition, Templates::TemplateSize size) {
    const auto factory = Packs::PackFactory::Instance();
    if (!factory) {
        return;
    }
    auto creation = std::make_shared<DisplayableItems::DisplayableItemCreationData>();
    creation->Size = size;
    const auto model = definition ? std::make_shared<Packs::PackDefinitionModel>(*definition)
                                  : std::make_shared<Packs::PackDefinitionModel>();
    pack = factory->Create(model, creation, Ref<QObject>(itemAttach.Get()));
}

void AttachPointItem::SetupAvatar(const Customization::AvatarDefinitionPtr& definition,
                                  Templates::TemplateSize size) {
    const auto factory = Customization::AvatarFactory::Instance();
    if (!factory) {
        return;
    }
    auto creation = std::make_shared<DisplayableItems::DisplayableItemCreationData>();
    creation->Size = size;
    // A missing definition falls back to the empty avatar, and if that is null as well nothing is
    // created.
    const Customization::AvatarDefinitionPtr shown =
        definition ? definition : Customization::AvatarCustomizationDefinition::Empty();
    if (!shown) {
        return;
    }
    const auto model = std::make_shared<Customization::AvatarCustomizationDefinition>(*shown);
    avatar = factory->Create(model, creation, Ref<QObject>(itemAttach.Get()));
}

} // namespace Vexlin::Arcade
