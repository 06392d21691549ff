/*
 * Fills the head of the seasons screen from one season and passes taps on it to callbacks.
 * SetProgressionModel stores the season and draws it; SetProgressionEvents then reads that stored
 * season to set up the countdown and keeps the two tap callbacks, so it has to be called second.
 * Awake links the buttons to the click methods, which use whatever season and callbacks are held
 * at the time of the tap.
 */
#include "features/progression/presentation/ProgressionSeasonInfo.h"

#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/controls/Button.h"
#include "engine/controls/RawImage.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/progression/presentation/ProgressionSeasonPopups.h"
#include "features/progression/presentation/sequences/ProgressionSequenceActionAnimator.h"
#include "ui/fields/TextFields.h"
#include "ui/fields/ToggleFields.h"
#include "ui/widgets/images/TextureFetchAsync.h"
#include "ui/widgets/meters/ComplexMeter.h"
#include "ui/widgets/meters/TimerView.h"

namespace Vexlin::Progression {

void ProgressionSeasonInfo::Awake() {
    if (seasonInfoPopupButton) {
        seasonInfoPopupButton->Clicked.Add(this, &ProgressionSeasonInfo::SeasonInfoPopupButtonClicked);
    }
    if (seasonPassPopupButton) {
        seasonPassPopupButton->Clicked.Add(this, &ProgressionSeasonInfo::SeasonPassPopupClicked);
    }
}

void ProgressionSeasonInfo::SetProgressionModel(ProgressionModelPtr model) {
    activeModel = std::move(model);
    // A null season is stored all the same, so ActiveModel returns null, but the parts keep what
    // they last showed.
    if (!activeModel) {
        return;
    }
    const ProgressionModel& season = *activeModel;
    seasonTitle.SetText(season.ProgressionTitle());
    levelText.SetText(QString::number(season.CurrentLevel()));
    if (progressBar) {
        // Progress counts within the level: with 250 accrued, 200 for the last level and 300 for
        // the next, the meter is given 50 of 100.
        progressBar->SetProgress(season.AccruedValue() - season.LastRequiredValue(),
                                 season.NextRequiredValue() - season.LastRequiredValue(),
                                 PROGRESS_BAR_SUFFIX_TEXT);
    }
    if (season.CurrentLevel() == season.MaxLevel() && !season.IsInBonusLevel()) {
        xpText.SetText(I2Loc::Get("Progressions/SEASON_COMPLETE"));
    }
    seasonPassPopupButton.SetInteractable(!season.BonusPurchased());
    FetchSeasonImage(textureFetchAsync.GetRef(), progressionImage.GetRef(), season.ProgressionImageURL());
    if (bonusLevelUpsellRoot && levelInfoRoot) {
        // The upsell takes the place of the level info, so this leaves one of the two roots active
        // and the other not; once the pass is bought the level info comes back.
        const bool upsell = season.HasBonusLevel() && season.IsSeasonComplete() && !season.BonusPurchased();
        bonusLevelUpsellRoot->SetActive(upsell);
        levelInfoRoot->SetActive(!upsell);
    }
    TogglePropertyFields(season.BonusPurchased(), season.IsInBonusLevel());
}

// Three lists follow the pass and the last one follows the bonus level. Each field is awaited
// before the next is set, and null entries are skipped.
Routine ProgressionSeasonInfo::TogglePropertyFields(bool hasBonus, bool isInBonusLevel) {
    for (const auto& field : bonusObjectToggles) {
        if (field) {
            co_await field->SetValue(Value(hasBonus));
        }
    }
    for (const auto& field : bonusSpriteToggles) {
        if (field) {
            co_await field->SetValue(Value(hasBonus));
        }
    }
    for (const auto& field : bonusTextMaterialToggles) {
        if (field) {
            co_await field->SetValue(Value(hasBonus));
        }
    }
    for (const auto& field : bonusLevelToggles) {
        if (field) {
            co_await field->SetValue(Value(isInBonusLevel));
        }
    }
}

void ProgressionSeasonInfo::SetProgressionEvents(OwnedCallback<> seasonInfoPopupCallback,
                                                 OwnedCallback<> purchaseBonusCallback,
                                                 OwnedCallback<> expireCallback) {
    if (!activeModel) {
        VELog::LogError("Progression model is null!!!!!!");
        return;
    }
    if (timerView) {
        const bool ended = activeModel->IsEndedSeason();
        const DateTime end = ended ? activeModel->TimeUntilClaimBy : activeModel->TimeUntilEnded;
        if (end.IsMinValue() || end.IsMaxValue()) {
            // Nothing to count towards: no end is crossed, so nothing expires.
            timerView->StopCountdown();
            // Set after the countdown is stopped, since the timer writes to this same text.
            timerText.SetText(ended ? I2Loc::Get("Progressions/ENDED") : QString());
        } else if (end <= Clock::UtcNow()) {
            // Already past when shown: the end was not crossed while this season showed.
            timerView->StartTimer(end, I2Loc::Get(ended ? "Progressions/CLAIM_BY" : "Progressions/ENDS_IN"));
        } else {
            // Only an end still ahead gets the expire callback, which is moved into the timer
            // here; in the other branches it is dropped when the method returns.
            timerView->StartTimer(end, I2Loc::Get(ended ? "Progressions/CLAIM_BY" : "Progressions/ENDS_IN"),
                                  {}, {}, std::move(expireCallback));
        }
    }
    // One description action at a time: a season shown again must not open the description twice.
    seasonInfoPopupClicked = std::move(seasonInfoPopupCallback);
    // Kept for later taps: each one hands a copy to a new popup, so the offer can be opened again.
    passedSeasonPassPurchasePopupCallback = std::move(purchaseBonusCallback);
}

void ProgressionSeasonInfo::SeasonInfoPopupButtonClicked() {
    if (seasonInfoPopupClicked) {
        seasonInfoPopupClicked();
    }
}

void ProgressionSeasonInfo::SeasonPassPopupClicked() {
    PurchaseProgressionSeasonPassPopup::InstantiatePurchaseProgressionSeasonPassPopup(
        activeModel, passedSeasonPassPurchasePopupCallback);
}

} // namespace Vexlin::Progression
