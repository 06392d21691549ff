/*
 * Builds and plays a sample reward celebration from the switches, sliders and theme picker of a
 * debug page. Each part keeps its own on/off state and amount from its controls, and Play reads
 * them at the moment the button is pressed. Play first loads the latest cards if a chosen part
 * needs them, then fills one data object part by part and hands it to the celebration manager.
 * Progress and the reasons for stopping early go to the status text. The page's own look is hidden
 * for as long as the celebration runs.
 */
#include "features/redemption/presentation/debug/RedemptionCelebrationDebugMenu.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/events/ScopeGuard.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/redemption/business/RedemptionThemes.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"
#include "features/sets/business/SetProgressTracker.h"
#include "ui/design/components/SliderPresenter.h"
#include "ui/design/components/ToggleButtonPresenter.h"

#include <cmath>

namespace Vexlin::Redemption {

using Collectibles::CollectibleModelPtr;

// Matches the key against the manager's theme constants and builds a new model on each call. Any
// other key, the default one included, gives null, and Play then passes on a null theme.
std::shared_ptr<Fields::IPropertyFieldWrapper> RedemptionCelebrationDebugThemeData::Theme() const {
    using Manager = RedemptionCelebrationManager;
    if (key == Manager::THEME_MYSTERYBOX) {
        return std::make_shared<MysteryBoxThemeModel>();
    }
    if (key == Manager::THEME_CRAFTING) {
        return std::make_shared<CraftingThemeModel>();
    }
    if (key == Manager::THEME_CONTEST) {
        return std::make_shared<ContestThemeModel>();
    }
    if (key == Manager::THEME_BURN) {
        return std::make_shared<BurnThemeModel>();
    }
    return nullptr;
}

std::shared_ptr<Fields::IPropertyFieldWrapper> RedemptionCelebrationDebugThemeData_Campaign::Theme() const {
    return std::make_shared<CampaignThemeModel>(imageUrl, currentTier, tierCount, 0);
}

void RedemptionCelebrationDebugTheme::Awake() {
    // Show runs here as well as after each press, so the label names the first theme before anyone
    // has clicked.
    nextButton->Clicked.Add(this, &RedemptionCelebrationDebugTheme::Next);
    Show();
}

const RedemptionCelebrationDebugThemeData* RedemptionCelebrationDebugTheme::Current() const {
    // The range check also covers an empty list, where index stays 0 and the result is null.
    return index < themes.size() ? themes[index].Get() : nullptr;
}

void RedemptionCelebrationDebugTheme::Next() {
    if (!themes.isEmpty()) {
        // Wraps round at the end: with three themes, index 2 goes to (2 + 1) % 3 = 0. The check
        // above keeps an empty list from causing a division by zero.
        index = (index + 1) % themes.size();
    }
    Show();
}

void RedemptionCelebrationDebugTheme::Show() {
    const RedemptionCelebrationDebugThemeData* current = Current();
    label->SetText(current ? current->Key() : RedemptionCelebrationManager::THEME_DEFAULT);
}

void RedemptionCelebrationDebugPart::Awake() {
    // The switch turns itself; the part keeps what it shows.
    toggle->OnToggle.Add(this, [this](bool on) {
        included = on;
        toggle->SetToggled(on);
    });
    // The slider is optional; a part without one skips this, and Amount() then answers 1.
    if (slider) {
        slider->SetRange(static_cast<float>(minAmount), static_cast<float>(maxAmount), true);
        slider->SetValue(static_cast<float>(startAmount));
    }
}

int RedemptionCelebrationDebugPart::Amount() const {
    // Rounds to the nearest whole number where a plain cast would cut off: 2.6 gives 3, not 2.
    return slider ? static_cast<int>(std::lround(slider->GetValue())) : 1;
}

bool RedemptionCelebrationDebugUpgradeTrait::Admits(const Collectibles::CollectibleModel& card) const {
    // A trait that is switched off puts no condition on the card, so it must pass before the trait
    // is looked at.
    if (!required) {
        return true;
    }
    switch (trait) {
    case Trait::Upgradable:
        return card.IsUpgradable();
    case Trait::FullyUpgraded:
        return card.IsFullyUpgraded();
    }
    return true;
}

void RedemptionCelebrationDebugUpgradeTrait::Listen() {
    toggle->OnToggle.Add(this, [this](bool on) {
        required = on;
        toggle->SetToggled(on);
    });
}

void RedemptionCelebrationDebugUpgrade::Awake() {
    // This override replaces the base Awake, so without the call the part's own switch and slider
    // would not be wired.
    RedemptionCelebrationDebugPart::Awake();
    for (const Ref<RedemptionCelebrationDebugUpgradeTrait>& trait : traits) {
        trait->Listen();
    }
}

QList<CollectibleModelPtr>
RedemptionCelebrationDebugUpgrade::Upgradables(const QList<CollectibleModelPtr>& cards) const {
    QList<CollectibleModelPtr> chosen;
    for (const CollectibleModelPtr& card : cards) {
        // The traits are joined by "and": with both switched on, a card must be upgradable and
        // fully upgraded to pass. With none switched on, every card passes. An empty entry in the
        // list counts as passed.
        const bool admitted = std::all_of(traits.begin(), traits.end(),
                                          [&card](const auto& each) { return !each || each->Admits(*card); });
        if (admitted) {
            chosen.append(card);
        }
    }
    return chosen;
}

void RedemptionCelebrationDebugMenu::Awake() {
    playButton->Clicked.Add(this, &RedemptionCelebrationDebugMenu::Play);
}

Task<QList<CollectibleModelPtr>> RedemptionCelebrationDebugMenu::LatestCards(CancellationToken token) {
    const auto cards = Collectibles::CollectibleManager::Instance();
    if (!cards) {
        co_return {};
    }
    const std::optional<Collectibles::CollectibleManager::CardPage> page =
        co_await cards->GetRecentlyCollectedAsync(token, MaxCards);
    QList<CollectibleModelPtr> latest;
    // No page gives an empty list. Null cards are dropped here because Play and Upgradables
    // dereference the entries without checking them.
    for (const CollectibleModelPtr& card : page ? page->Cards : QList<CollectibleModelPtr>()) {
        if (card) {
            latest.append(card);
        }
    }
    co_return latest;
}

Task<> RedemptionCelebrationDebugMenu::Play() {
    const auto celebrations = RedemptionCelebrationManager::Instance();
    if (!celebrations || celebrations->Playing()) {
        co_return;
    }
    const CancellationToken token = playing.Renew();
    status->SetText(I2Loc::Get("Debug/CELEBRATION_PREPARING"));
    // Coins are the one part that works without cards, so a sample of coins alone skips the
    // request.
    const bool needsCards = container->IsIncluded() || setToken->IsIncluded() || setProgress->IsIncluded() ||
                            upgrade->IsIncluded();
    const QList<CollectibleModelPtr> cards =
        needsCards ? co_await LatestCards(token) : QList<CollectibleModelPtr>();
    // Past this point, any included part that uses cards can rely on at least one being there;
    // cards.first() below depends on it.
    if (needsCards && cards.isEmpty()) {
        status->SetText(I2Loc::Get("Debug/CELEBRATION_NO_CARDS"));
        co_return;
    }

    auto data = std::make_shared<RedemptionCelebrationData>();
    if (const RedemptionCelebrationDebugThemeData* chosen = theme->Current()) {
        data->Theme = chosen->Theme();
    }
    data->Coins = coins->IsIncluded() ? coins->Amount() : 0;
    if (container->IsIncluded()) {
        // Takes the first cards up to the slider's amount: 3 out of 5 gives three, and an amount
        // above the number loaded gives them all.
        data->CollectibleContainers.append(std::make_shared<ContainerRedemptionSequenceData>(
            cards.mid(0, container->Amount()), ContainerRedemptionSequenceData::NoContainer, QString(),
            QString()));
    }
    // The tokens belong to the first card's set; if that card has no set, the part is left out.
    if (setToken->IsIncluded() && cards.first()->Set()) {
        data->SetTokens = QList<SetTokenAmount>{{cards.first()->Set()->SetId, setToken->Amount()}};
    }
    if (setProgress->IsIncluded()) {
        data->SetTracker = std::make_shared<Sets::SetProgressTracker>();
        // The tracker gets every loaded card, not just those the container amount picked. Its
        // input has to be set before Execute.
        data->SetTracker->SetInput(cards);
        data->SetTracker->Execute();
    }
    if (upgrade->IsIncluded()) {
        data->Upgradables = upgrade->Upgradables(cards);
    }
    // Switched-on parts can still come out empty, for example when no card passes the upgrade
    // traits, so the check looks at the finished data and not at the switches.
    if (!data->HasCurrencyData() && !data->HasContainerData() && !data->HasSetProgress() &&
        !data->HasUpgradeData()) {
        status->SetText(I2Loc::Get("Debug/CELEBRATION_NOTHING"));
        co_return;
    }
    status->SetText(QString());
    hiddenWhilePlaying.SetActive(false);
    // The guard lives in the coroutine across the await below, so the page comes back however the
    // playback ends.
    const ScopeGuard showAgain([this] { hiddenWhilePlaying.SetActive(true); });
    co_await celebrations->PlayAsync(data);
}

} // namespace Vexlin::Redemption
