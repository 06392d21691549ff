/*
 * Passes each piece of state its caller sets straight on to an authored widget, and keeps just one
 * thing itself, the back button's action. Awake hooks the button to OnBack, which runs whatever
 * action SetBackButton stored last, and OnDestroy drops that action.
 */
#include "features/sets/presentation/detail/SetDetailView.h"

#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/sets/presentation/collection/SetView.h"
#include "ui/widgets/meters/ComplexMeter.h"

namespace Vexlin::Sets {

void SetDetailView::Awake() {
    backButton->Clicked.Add(this, &SetDetailView::OnBack);
}

void SetDetailView::OnDestroy() {
    onBack = {};
}

void SetDetailView::SetSet(const SetModelPtr& set) {
    setView->Initialize(set);
}

void SetDetailView::SetActive(bool visible) {
    setView->Object()->SetActive(visible);
}

void SetDetailView::SetDescriptionVisible(bool visible) {
    setView->SetDescriptionVisible(visible);
}

void SetDetailView::SetListTitle(const QString& titleText) {
    // An empty title hides both the root and the text; a null one is passed on as an empty string.
    const bool shown = !titleText.isEmpty();
    listTitleRoot.SetActive(shown);
    listTitle->Object()->SetActive(shown);
    listTitle->SetText(titleText.isNull() ? QString("") : titleText);
}

void SetDetailView::SetCompletionMeterVisibility(bool visible) {
    completionMeter->Object()->SetActive(visible);
}

void SetDetailView::SetCompletionMeterLoading(bool isLoading) {
    // Hides the meter's root while loading, apart from SetCompletionMeterVisibility, which
    // switches the meter's own object.
    completionMeterRoot->SetActive(!isLoading);
}

void SetDetailView::SetCompletionMeter(int currentCount, int totalCount) {
    completionMeter->SetProgress(currentCount, totalCount);
}

void SetDetailView::SetBackButton(bool visible, OwnedCallback<> onBackCb, const QString& backText) {
    backButton->Object()->SetActive(visible);
    onBack = std::move(onBackCb);
    backButtonText.SetText(backText);
}

void SetDetailView::OnBack() {
    if (onBack) {
        // The action may replace itself.
        const OwnedCallback<> action = onBack;
        action();
    }
}

} // namespace Vexlin::Sets
