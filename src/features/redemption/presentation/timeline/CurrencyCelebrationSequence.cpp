/*
 * Turns a claim's coin and gem amounts into director groups and plays them in the order of
 * groupOrder. Init has to come before Play, as it stores the amounts that ViewAdded hands to the
 * views. Play starts a loop: PlayNext moves sequenceIndex to the next playable group, the end of
 * that group's main timeline calls Skip, and the second closing timeline to finish leads back to
 * PlayNext. Once the index has passed the last group, Complete ends the loop.
 */
#include "features/redemption/presentation/timeline/CurrencyCelebrationSequence.h"

#include "engine/animation/Tween.h"
#include "engine/events/OwnedCallback.h"
#include "engine/typography/TextItem.h"
#include "ui/directors/DirectorSet.h"

namespace Vexlin::Redemption {

CurrencyCelebrationData::CurrencyCelebrationData(int coins, int gems, const QString& theme)
    : coins(coins), gems(gems) {
    DirectorySetGroups.Clear();
    const QStringList keys{
        CurrencyCelebrationSequence::DIRECTOR_SET_KEY, CurrencyCelebrationSequence::BG_OPEN_KEY,
        CurrencyCelebrationSequence::BG_CLOSE_KEY, CurrencyCelebrationSequence::CAMERA_IN_KEY,
        CurrencyCelebrationSequence::CAMERA_OUT_KEY};
    if (coins > 0) {
        DirectorySetGroups.Set(CurrencyCelebrationSequence::COIN_GROUP_KEY, {theme, keys});
    }
    if (gems > 0) {
        DirectorySetGroups.Set(CurrencyCelebrationSequence::GEM_GROUP_KEY, {theme, keys});
    }
}

// The amount on screen.

void CurrencyCelebrationView::SetAmount(int amount) {
    // Only the target changes here; the counted value stays as it was until AnimateAmount runs.
    currecyAmount = amount;
    amountText->SetTextWithEvent(QString::number(amount));
}

void CurrencyCelebrationView::SetCurrentAmount() {
    amountText->SetTextWithEvent(QString::number(currentCurrencyAmount));
}

void CurrencyCelebrationView::AnimateAmount() {
    Guarded([&] {
        const float duration = currencyAnimationValues ? currencyAnimationValues->duration : 0;
        const Ease::Type easing =
            currencyAnimationValues ? currencyAnimationValues->easing : Ease::Type::Linear;
        currentCurrencyAmount = currencyAnimationValues ? currencyAnimationValues->startValue : 0;
        // An earlier count-up has to end first, or two tweens would write the same text in turn.
        counting.Stop();
        counting = Tween<int>(this, currentCurrencyAmount, currecyAmount, Seconds(duration), easing,
                              [this](int value) {
                                  currentCurrencyAmount = value;
                                  SetCurrentAmount();
                              });
    });
}

// The sequence.

void CurrencyCelebrationSequence::Init(const DirectorSetSequenceData& data, OwnedCallback<> completeCb,
                                       OwnedCallback<> iterateCb) {
    // Reset clears currencyData, so it has to run before the copy. Data of another type leaves it
    // empty, and ViewAdded then sets no amounts.
    Reset();
    if (const auto* currency = dynamic_cast<const CurrencyCelebrationData*>(&data)) {
        currencyData = *currency;
    }
    DirectorSetSequence::Init(data, std::move(completeCb), std::move(iterateCb));
}

void CurrencyCelebrationSequence::Reset() {
    currencyData.reset();
    DirectorSetSequence::Reset();
}

void CurrencyCelebrationSequence::ViewAdded(const Ref<SceneObject>& view, const QString& groupKey,
                                            const QString& setKey) {
    if (!currencyData || (groupKey != COIN_GROUP_KEY && groupKey != GEM_GROUP_KEY)) {
        return;
    }
    if (const Ref<CurrencyCelebrationView> amount = view->GetComponent<CurrencyCelebrationView>()) {
        amount->SetAmount(groupKey == COIN_GROUP_KEY ? currencyData->Coins() : currencyData->Gems());
    }
}

void CurrencyCelebrationSequence::Play() {
    // PlayNext counts up before it looks, so -1 makes the first entry of groupOrder the first
    // candidate.
    sequenceIndex = -1;
    PlayNext();
}

QString CurrencyCelebrationSequence::CurrentGroup() const {
    return sequenceIndex >= 0 && sequenceIndex < groupOrder.size() ? groupOrder[sequenceIndex] : QString();
}

// A missing set is passed over without calling the callback, which is why Skip looks for the
// closing sets before it waits for them.
void CurrencyCelebrationSequence::PlaySet(const QString& groupKey, const QString& setKey,
                                          OwnedCallback<> callback) {
    if (const Ref<DirectorSet> set = GetDirectorSet(groupKey, setKey)) {
        set->Play(0, std::move(callback));
    }
}

// With the order Coin, Gem and a claim of 30 gems alone, the first call goes from -1 past 0 to 1
// and plays Gem; the next one reaches 2, the end of the list, and completes.
void CurrencyCelebrationSequence::PlayNext() {
    const QString previous = CurrentGroup();
    do {
        ++sequenceIndex;
    } while (sequenceIndex < groupOrder.size() && !PlayableSets().Contains(groupOrder[sequenceIndex]));

    if (sequenceIndex >= groupOrder.size()) {
        // The name was read before the index moved, so the last group's closing timelines can
        // still be stopped here.
        if (PlayableSets().Contains(previous)) {
            StopDirectors(previous, {CAMERA_OUT_KEY, BG_CLOSE_KEY});
        }
        Complete();
        return;
    }
    if (onIterate) {
        onIterate();
    }
    const QString group = CurrentGroup();
    PlaySet(group, CAMERA_IN_KEY);
    PlaySet(group, BG_OPEN_KEY);
    PlaySet(group, DIRECTOR_SET_KEY, OwnedCallback<>(this, [this, group] {
                // A skip already closed this group.
                if (CurrentGroup() == group) {
                    Skip();
                }
            }));
}

void CurrencyCelebrationSequence::Skip() {
    const QString group = CurrentGroup();
    if (!PlayableSets().Contains(group)) {
        return;
    }
    StopDirectors(group, {BG_OPEN_KEY, CAMERA_IN_KEY, DIRECTOR_SET_KEY});
    // A missing closing timeline counts at once. With only a camera timeline, skipCount is 1 here
    // and 2 when that timeline ends; with neither, it reaches 2 within this call and PlayNext runs
    // straight away.
    skipCount = 0;
    // An end that arrives after the sequence has moved on is dropped, so it cannot count towards
    // the next group's closing.
    const OwnedCallback<> closed(this, [this, group] {
        if (CurrentGroup() == group) {
            EndSkip();
        }
    });
    if (GetDirectorSet(group, BG_CLOSE_KEY)) {
        PlaySet(group, BG_CLOSE_KEY, closed);
    } else {
        ++skipCount;
    }
    if (GetDirectorSet(group, CAMERA_OUT_KEY)) {
        PlaySet(group, CAMERA_OUT_KEY, closed);
    } else if (++skipCount > 1) {
        PlayNext();
    }
}

void CurrencyCelebrationSequence::EndSkip() {
    if (++skipCount > 1) {
        PlayNext();
    }
}

} // namespace Vexlin::Redemption
