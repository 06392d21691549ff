/*
 * Fills the scrolling lists of waves, variants and upgrade levels on a set's detail screen. A
 * list's Init stores its models before it hands a row count to the shared Init, which restarts the
 * scroll view. Cells then arrive by index through OnRowAdded, which finds the row view inside the
 * cell, and the typed OnCellAdded binds that view to a model. A tap travels the other way, through
 * OnItemSelected, to the list's event.
 */
#include "features/sets/presentation/detail/SetChildLists.h"

#include "core/localization/I2Loc.h"
#include "engine/events/OwnedCallback.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/scroll/ScrollViewController.h"

namespace Vexlin::Sets {

void SetChildrenList::Awake() {
    scrollView->CellAdded.Add(this, &SetChildrenList::OnCellAdded);
}

void SetChildrenList::OnCellAdded(const Ref<ScrollCell>& cell, int index) {
    OnRowAdded(cell, index);
}

void SetChildrenList::Init(int rowCount) {
    // Stored before the scroll view restarts, because OnRowAdded drops a cell whose index is not
    // below this count.
    count = rowCount;
    scrollView->Clear();
    scrollView->Init(count, 0, AutoScrollView::NoStartPosition, false);
}

void SetChildrenList::SetLoading(bool isLoading) {
    if (isLoading) {
        loadingScreen->ShowDefault(true);
    } else {
        loadingScreen->Hide();
    }
}

void SetChildrenList::SetVisibility(bool visible) {
    Object()->SetActive(visible);
}

void SetWavesList::Init(QList<WaveModelPtr> waves, bool upgradable) {
    waveModels = std::move(waves);
    // The extra row is the one for all waves: 3 waves give 4 rows, with index 3 past the models,
    // while an upgradable set with 3 waves gives 3.
    SetChildrenList::Init(static_cast<int>(waveModels.size()) + (upgradable ? 0 : 1));
}

void SetWavesList::OnCellAdded(const Ref<SetWaveView>& item, int index) {
    if (index < waveModels.size()) {
        const WaveModelPtr wave = waveModels[index];
        // The lambda holds its own pointer to the wave, so a later Init that replaces the list
        // does not change what this tap reports.
        item->Init(wave, OwnedCallback<>(this, [this, wave] { OnItemSelected(wave); }));
        return;
    }
    item->Init(I2Loc::Get("Sets/ALL_WAVES"), true, false,
               OwnedCallback<>(this, [this] { AllWavesSelected(); }));
}

void SetWavesList::AllWavesSelected() {
    if (AllWavesSelectedEvent.HasListeners()) {
        AllWavesSelectedEvent.Raise();
    }
}

void SetVariantsList::Init(QList<VariantModelPtr> variants, const QString& prefixText) {
    variantModels = std::move(variants);
    prefix = prefixText;
    SetChildrenList::Init(static_cast<int>(variantModels.size()));
}

void SetVariantsList::OnCellAdded(const Ref<SetVariantView>& item, int index) {
    if (index >= variantModels.size()) {
        return;
    }
    const VariantModelPtr variant = variantModels[index];
    item->Init(variant, OwnedCallback<>(this, [this, variant] { OnItemSelected(variant); }), prefix);
}

void SetLevelsList::Init(QList<VariantModelPtr> variants) {
    variantModels = std::move(variants);
    SetChildrenList::Init(static_cast<int>(variantModels.size()));
}

void SetLevelsList::OnCellAdded(const Ref<SetLevelView>& item, int index) {
    if (index >= variantModels.size()) {
        return;
    }
    std::optional<QString> term;
    const QList<Ref<SetLevelTerm>> terms = variantDescriptionTerms.Items();
    // There may be fewer terms than levels, or an empty slot among them; such a level gets no term
    // and its row a blank description.
    if (index < terms.size() && terms[index]) {
        term = terms[index]->term;
    }
    const VariantModelPtr variant = variantModels[index];
    item->Init(index, variant, term, OwnedCallback<>(this, [this, variant] { OnItemSelected(variant); }));
}

} // namespace Vexlin::Sets
