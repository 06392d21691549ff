/*
 * Adds up what a product gives and shows the totals as icons with counts, plus one chip for each
 * set that has tokens. Show totals the item list first, fills gaps from the redeemable, and then
 * updates whichever widgets are present. Chips are kept in a pool that grows as needed and is
 * hidden, not destroyed, between products.
 */
#include "features/store/presentation/dpm/DPMProductScrollHeader.h"

#include "core/localization/I2Loc.h"
#include "engine/typography/TextItem.h"
#include "features/store/presentation/counts/SetTokensView.h"

#include <QSet>

namespace Vexlin::Store {

bool DPMProductScrollHeader::Show(const Redemption::Redeemable* redeemable, const ItemList& itemData) {
    using Type = Redemption::RedeemableItemData::Type;
    Object()->SetActive(true);
    int coins = 0;
    int gems = 0;
    int cards = 0;
    int avatars = 0;
    int xp = 0;
    StringMap<int> setTokens;
    // Tracked apart from the map so that the redeemable's tokens are used only when the list has
    // no token entry at all.
    bool sawSetTokens = false;
    QSet<QString> countedPacks;
    for (const auto& item : itemData) {
        if (!item) {
            continue;
        }
        switch (item->ItemType()) {
        case Type::Coin:
            coins += item->Count();
            break;
        case Type::Gem:
            gems += item->Count();
            break;
        case Type::Collectible:
            cards += item->Count();
            break;
        case Type::Pack:
        case Type::OddsBucket: {
            // A pack counts once, however many of its items the list holds.
            const auto& pack = item->Pack();
            // Five cards in a pack with a count of 2 add 10 cards; a further entry with the same
            // pack id adds none. Packs without cards are not remembered.
            if (pack && pack->CardCount >= 1 && !countedPacks.contains(pack->id)) {
                countedPacks.insert(pack->id);
                cards += pack->CardCount * item->Count();
            }
            break;
        }
        case Type::Avatar:
            avatars += item->Count();
            break;
        case Type::XP:
            xp += item->Count();
            break;
        case Type::SetTokens:
            sawSetTokens = true;
            // Entries for the same set are summed, so 3 and 4 tokens of one set become a single
            // chip showing 7.
            setTokens.Set(item->Id(), setTokens.Get(item->Id(), 0) + item->Count());
            break;
        default:
            break;
        }
    }
    // The redeemable's amounts replace a zero total and are never added to one, so 100 coins named
    // in both places show as 100. Cards and avatars have no such fallback and come from the list
    // alone.
    if (redeemable) {
        coins = coins ? coins : redeemable->Coins();
        gems = gems ? gems : redeemable->Gems();
        xp = xp ? xp : redeemable->XP();
        if (!sawSetTokens && redeemable->SetTokens()) {
            setTokens = *redeemable->SetTokens();
        }
    }
    if (headerText) {
        headerText->SetText(cards >= 1 ? I2Loc::GetPlural("Common/CARDS_PLURAL", cards) : QString());
        SceneObject::Of(headerText)->SetActive(cards > 0);
    }
    const std::pair<const AuthoredRef<IconWithCount>*, int> counts[] = {{&collectiblesWithCount, cards},
                                                                        {&coinsIconWithCount, coins},
                                                                        {&gemsIconWithCount, gems},
                                                                        {&xpIconWithCount, xp},
                                                                        {&avatarIconWithCount, avatars}};
    // The table holds pointers to the widget references, so an absent widget is skipped and the
    // others still update. A zero count hides its widget, which clears what an earlier product
    // left there.
    for (const auto& [widget, count] : counts) {
        if (*widget) {
            (*widget)->Init(count);
            (*widget)->Object()->SetActive(count > 0);
        }
    }
    if (setTokensViewTemplate) {
        ShowSetTokens(setTokens);
    }
    return cards > 0 || gems > 0 || coins > 0 || xp > 0;
}

void DPMProductScrollHeader::ShowSetTokens(const StringMap<int>& tokens) {
    if (tokens.IsEmpty()) {
        HideSetTokens();
        return;
    }
    setTokensRoot.SetActive(true);
    int index = 0;
    for (const auto& [setId, amount] : tokens) {
        // A chip is made only when the pool is too short or the chip in this slot is gone; a lost
        // one is replaced in place, so the slots keep matching the order of the tokens.
        if (index >= setTokensViewPool.size() || !setTokensViewPool[index]) {
            // Without a root for the tokens, new chips are attached to the header's own object.
            const Ref<SetTokensView> chip = setTokensViewTemplate.Instantiate<SetTokensView>(
                setTokensRoot ? Ref<QObject>(setTokensRoot.GetRef()) : Ref<QObject>(Object()));
            if (index < setTokensViewPool.size()) {
                setTokensViewPool[index] = chip;
            } else {
                setTokensViewPool.append(chip);
            }
        }
        setTokensViewPool[index]->Show(amount, setId);
        ++index;
    }
    // The index carries on from the last chip used: with three chips pooled and two sets to show,
    // the third is hidden so that it does not keep its old set.
    for (; index < setTokensViewPool.size(); ++index) {
        if (setTokensViewPool[index]) {
            setTokensViewPool[index]->Hide();
        }
    }
}

void DPMProductScrollHeader::HideSetTokens() {
    for (const Ref<SetTokensView>& chip : setTokensViewPool) {
        if (chip) {
            chip->Hide();
        }
    }
    setTokensRoot.SetActive(false);
}

void DPMProductScrollHeader::Hide() {
    HideSetTokens();
    Object()->SetActive(false);
}

} // namespace Vexlin::Store
