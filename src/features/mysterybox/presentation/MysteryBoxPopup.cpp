/*
 * Builds the mystery box popup: a countdown to the next claim and one entry for each set the box
 * can hold. Show makes the popup from its template and calls Initialize, which starts the
 * countdown and fills the entries. Each entry's controller sorts the set's variants by completion,
 * gives the best one to its set view and makes rows for the others when the panel is expanded. A
 * click travels from the set view's button through OnSelect and the controller's callback to
 * OpenSet, which opens the set and closes the popup.
 */
#include "features/mysterybox/presentation/MysteryBoxPopup.h"

#include "core/config/URLs.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/sets/business/SetCollectionManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/images/TextureFetchAsync.h"
#include "ui/widgets/meters/ComplexMeter.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

namespace Vexlin::MysteryBox {
namespace {

constexpr auto PopupTemplate = "MysteryBoxPopupTemplate";
constexpr Seconds CountdownStep{1};

// The owned share of a variant: 3 of 12 cards gives 0.25. The zero check keeps a variant without
// cards from dividing by zero, and the cast keeps the division from being cut to a whole number.
double Completion(const MysteryBoxDetailVariantsModel& variant) {
    if (variant.OwnedCollectibles == 0 || variant.MaxCardCount == 0) {
        return 0;
    }
    return static_cast<double>(variant.OwnedCollectibles) / variant.MaxCardCount;
}

} // namespace

void MysteryBoxVariantView::Init(const MysteryBoxDetailVariantsModel& variant) {
    SetTitle(variant.VariantName.isEmpty() ? I2Loc::Get("Sets/VARIANT_NOT_FOUND") : variant.VariantName);
    SetMeter(variant.OwnedCollectibles, variant.MaxCardCount);
}

void MysteryBoxVariantView::SetTitle(const QString& text) {
    title.SetText(text);
}

void MysteryBoxVariantView::SetMeter(int ownedCount, int maxCount) {
    complexMeter->SetProgress(ownedCount, maxCount);
}

void MysteryBoxVariantView::ViewAllVariants(bool shown) {
    viewAllVariantsButton->SetActive(shown);
}

void MysteryBoxSetView::Awake() {
    button->Clicked.Add(this, [this] { OnSelect.Raise(); });
}

Ref<MysteryBoxVariantView> MysteryBoxSetView::TopVariant() const {
    return topVariant.Get();
}

// Has to run before InitTopVariant, because it hides the top variant and shows the "not found"
// text that InitTopVariant then reverses. A set without variants simply stays in this state.
void MysteryBoxSetView::Initialize(const MysteryBoxDetailSummaryModel& summary) {
    SetTitle(summary.SetName.isEmpty() ? I2Loc::Get("Sets/SET_NOT_FOUND") : summary.SetName);
    SetImage(URLs::GetSetCollectionImageUrl(summary.SetImage));
    SetDescription(summary.SetDescription.isEmpty() ? I2Loc::Get("Sets/DEFAULT_SET_DESC")
                                                    : summary.SetDescription);
    // Until a best variant is given, the row says there is none.
    topVariant->SetActive(false);
    noVariantsText->SetText(I2Loc::Get("Sets/VARIANT_NOT_FOUND"));
    noVariantsText->SetActive(true);
}

// The control that expands the entry is shown only if there is more than the top variant to see.
void MysteryBoxSetView::InitTopVariant(const MysteryBoxDetailVariantsModel& topVariantModel,
                                       bool hasMultipleVariants) {
    noVariantsText->SetActive(false);
    topVariant->Init(topVariantModel);
    topVariant->SetActive(true);
    topVariant->ViewAllVariants(hasMultipleVariants);
}

void MysteryBoxSetView::SetTitle(const QString& text) {
    title.SetText(text);
}

void MysteryBoxSetView::SetImage(const QString& url) {
    textureFetch->Init(url);
    textureFetch->FetchAsync(true);
}

void MysteryBoxSetView::SetDescription(const QString& text) {
    description.SetText(text);
}

void MysteryBoxSetView::SetNewProductFlag(bool shown) {
    newProductFlag->SetActive(shown);
}

void MysteryBoxDetailController::Awake() {
    // The lambda looks up onSelect when the click comes, so a callback given later through
    // InitCallback is the one that runs.
    setView->OnSelect.Add(this, [this] { onSelect(); });
    // The panel is optional; an entry without one still shows the set and its best variant.
    if (enhanceablePanel) {
        enhanceablePanel->OnMaximize.Add(this, &MysteryBoxDetailController::ViewAllVariants);
        enhanceablePanel->OnMinimizeComplete.Add(this, &MysteryBoxDetailController::ClearAllVariants);
        enhanceablePanel->Minimize();
    }
}

void MysteryBoxDetailController::Initialize(const MysteryBoxDetailSummaryModel& summary) {
    setView->Initialize(summary);
    // Best completed first; equal ones keep the answer's order.
    variantsList.clear();
    // An insertion sort across all waves of the set. With completions 0.5, 0.2 and 0.5 in the
    // answer, the third variant moves past 0.2 and stops behind the first, giving 0.5, 0.5, 0.2.
    // The strict comparison is what keeps equal variants in order.
    for (const MysteryBoxDetailWavesModel& wave : summary.Waves) {
        for (const MysteryBoxDetailVariantsModel& variant : wave.Variants) {
            qsizetype position = variantsList.size();
            while (position > 0 && Completion(variantsList.at(position - 1)) < Completion(variant)) {
                --position;
            }
            variantsList.insert(position, variant);
        }
    }
    if (!variantsList.isEmpty()) {
        setView->InitTopVariant(variantsList.first(), variantsList.size() > 1);
    }
}

void MysteryBoxDetailController::ViewAllVariants() {
    // Rows from an earlier expansion go first, so expanding twice does not list a variant twice.
    ClearAllVariants();
    // Starts at 1 because the set view already shows the first variant: four variants make three
    // rows. Without a template no row is made.
    for (qsizetype index = 1; index < variantsList.size() && variantTemplate; ++index) {
        const Ref<MysteryBoxVariantView> row = variantTemplate.Instantiate<MysteryBoxVariantView>(
            variantAttach ? Ref<QObject>(variantAttach.Get()) : Object());
        if (row) {
            row->Init(variantsList.at(index));
            row->SetActive(true);
            variantCells.append(row);
        }
    }
}

// Runs when the panel has finished minimizing, and before rows are made anew. A row that is
// already gone is skipped, and the list is emptied so that no reference to a destroyed row is
// kept.
void MysteryBoxDetailController::ClearAllVariants() {
    for (const Ref<MysteryBoxVariantView>& row : variantCells) {
        if (row) {
            Destroy(row->Object());
        }
    }
    variantCells.clear();
}

Ref<MysteryBoxPopup> MysteryBoxPopup::Show(const QString& spotlightTitle, DateTime nextClaimableTime,
                                           MysteryBoxDetailModelPtr nextMysteryBoxDetails) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    const Ref<MysteryBoxPopup> popup =
        popups ? popups->InstantiateNamed<MysteryBoxPopup>(PopupTemplate) : nullptr;
    // Without a popup manager or a popup made from the template, nothing is filled and the caller
    // gets a null reference.
    if (popup) {
        popup->Initialize(spotlightTitle, nextClaimableTime, nextMysteryBoxDetails);
    }
    return popup;
}

void MysteryBoxPopup::Awake() {
    exitButton->Clicked.Add(this, &MysteryBoxPopup::OnExit);
}

void MysteryBoxPopup::Initialize(const QString& spotlightTitle, DateTime nextClaimableTime,
                                 const MysteryBoxDetailModelPtr& nextMysteryBoxDetails) {
    title.SetText(spotlightTitle);
    description.SetText(nextMysteryBoxDetails ? nextMysteryBoxDetails->Description() : QString());
    disclaimerText.SetText(I2Loc::Get("Common/MYSTERYBOX_POPUP_CONTENTS", {I2Loc::Get("Claim/Mystery Box")}));
    // Stops the running countdown before it is replaced, so that two loops do not write to the
    // same text when Initialize is called again.
    countdown.Stop();
    countdown = Countdown(nextClaimableTime);
    const QList<MysteryBoxDetailSummaryModel> summaries =
        nextMysteryBoxDetails ? nextMysteryBoxDetails->Summaries() : QList<MysteryBoxDetailSummaryModel>();
    for (const MysteryBoxDetailSummaryModel& summary : summaries) {
        // No entry can be made without the template, so the loop ends at once, whereas a single
        // entry that fails to appear is just passed over.
        if (!setDetailEntry) {
            break;
        }
        const Ref<MysteryBoxDetailController> entry = setDetailEntry.Instantiate<MysteryBoxDetailController>(
            entryAttach ? Ref<QObject>(entryAttach.Get()) : Object());
        if (!entry) {
            continue;
        }
        entry->SetActive(true);
        entry->Initialize(summary);
        // The summary is captured by value, since the list it comes from is local to Initialize
        // and is gone by the time of a click.
        entry->InitCallback(OwnedCallback<>(this, [this, summary] { OpenSet(summary); }));
    }
    // Goes by the answer's list, not by how many entries were made; null details count as no sets.
    noSetsFound->SetActive(summaries.isEmpty());
}

// Works out the remaining time from the clock on each pass instead of counting down a number, so
// late wake-ups do not add up. A time 90 seconds ahead shows 90 seconds, then about 89. Once the
// time is reached, or if it was already past at the start, as MinValue is, the countdown is hidden
// and the loop ends.
Routine MysteryBoxPopup::Countdown(DateTime nextClaimableTime) {
    while (true) {
        const DateTime now = Clock::UtcNow();
        if (nextClaimableTime <= now) {
            countdownTimer->SetActive(false);
            countdownRoot->SetActive(false);
            co_return;
        }
        countdownTimer.SetText(UIUtility::FormatTimeDisplay(nextClaimableTime - now));
        co_await Delay(CountdownStep);
    }
}

// Leaves without raising exitEvent, which is kept for the exit button.
void MysteryBoxPopup::OpenSet(const MysteryBoxDetailSummaryModel& summary) {
    Sets::SetCollectionManager::OpenSetDetails(std::nullopt, summary.SetID, false);
    Close();
}

void MysteryBoxPopup::Close() {
    // Ends the loop before the object goes, as it writes to the popup's own text.
    countdown.Stop();
    Destroy(Object());
}

void MysteryBoxPopup::OnExit() {
    exitButton->SetActive(false);
    // Raised while the popup still exists; Close destroys it afterwards.
    exitEvent();
    Close();
}

} // namespace Vexlin::MysteryBox
