/*
 * Draws the rows of the child lists: a wave, a variant or an upgrade level is written into the
 * row's texts, meters and marker objects, and the tap is bound last. The Init overloads that take
 * a model return at once when it is null, which leaves the row's earlier content and tap as they
 * were. Counts go either to a meter component or through ShowCount, and release markers are
 * switched by one shared helper.
 */
#include "features/sets/presentation/detail/SetChildRows.h"

#include "cards/views/UpgradableBadgePanel.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "ui/widgets/meters/ComplexMeter.h"

#include <algorithm>

namespace Vexlin::Sets {
namespace {

// A total below 1 gives 0 instead of a division by zero. The result is not capped, so 12 of 10
// gives 1.2.
float RatioOf(int current, int total) {
    return total >= 1 ? static_cast<float>(current) / total : 0.0F;
}

/// The display of a count without a meter component: "3 / 10", its share, and a filled bar.
void ShowCount(const Ref<TextItem>& count, const Ref<TextItem>& percent, const Ref<Image>& meter, int current,
               int total) {
    const float ratio = RatioOf(current, total);
    if (count) {
        count->SetText(Format("{0} / {1}", current, total));
    }
    if (percent) {
        percent->SetText(I2Loc::Get("Sets/PERCENT_COMPLETE", {FormatLocal("{0:0.0}", ratio * 100)}));
    }
    if (meter) {
        // Only the bar is capped: 12 of 10 still reads as 120 percent, over a full bar.
        meter->SetFillAmount(std::clamp(ratio, 0.0F, 1.0F));
    }
}

} // namespace

void SetChildRow::BindTap(const Ref<Button>& button, OwnedCallback<> action) {
    if (!button) {
        return;
    }
    // A recycled row can still carry the handler of its former model; without this removal one tap
    // would run both actions.
    button->Clicked.RemoveAll(this);
    boundButton = button;
    button->Clicked.Add(this, [action = std::move(action)] { action(); });
}

void SetChildRow::SetReleased(const QList<Ref<SceneObject>>& unreleasedObjects, bool released) {
    for (const Ref<SceneObject>& unreleased : unreleasedObjects) {
        // These objects mark what is not out yet, so they are on exactly while `released` is
        // false.
        unreleased->SetActive(!released);
    }
}

void SetWaveView::Init(const WaveModelPtr& data, OwnedCallback<> action) {
    if (!data) {
        return;
    }
    // Shares the overload that the all-waves row calls directly, since that row has no model to
    // pass.
    Init(data->name, IsReleased(data->publishStatus), data->HasClaimableAward, std::move(action));
}

void SetWaveView::Init(const QString& titleText, bool released, bool hasClaimableAward,
                       OwnedCallback<> action) {
    SetTitle(titleText);
    SetReleaseState(released);
    SetClaimableAwardIcon(hasClaimableAward);
    BindTap(button.GetRef(), std::move(action));
}

void SetWaveView::SetTitle(const QString& text) {
    title->SetText(text);
}

void SetWaveView::SetClaimableAwardIcon(bool active) {
    claimableAwardIcon->SetActive(active);
}

void SetWaveView::SetReleaseState(bool released) {
    SetReleased(unreleasedObjects.Items(), released);
}

void SetWaveView::SetComplete(int current, int total) {
    // A negative total is raised to 0 here, so the text never shows one.
    ShowCount(completeCount, completePercent, completeMeter, current, std::max(total, 0));
}

void SetVariantView::Init(const VariantModelPtr& model, OwnedCallback<> action, const QString& titlePrefix) {
    if (!model) {
        return;
    }
    SetTitle(model->name, titlePrefix);
    SetComplete(model->ownedCollectibleCount, model->totalCollectibleCount);
    SetReleaseState(IsReleased(model->publishStatus));
    SetClaimableAwardIcon(model->hasClaimableAward);
    BindTap(button.GetRef(), std::move(action));
}

void SetVariantView::SetTitle(const QString& text, const QString& prefix) {
    // A prefix "Wave 1" and a name "Gold" give "Wave 1 - Gold"; without a prefix the name stands
    // alone.
    title->SetText(prefix.isEmpty() ? text : Format("{0} - {1}", prefix, text));
}

void SetVariantView::SetComplete(int current, int total) {
    // The meter component gets the raw numbers, and the separate texts and bar are then left
    // untouched.
    if (complexMeter) {
        complexMeter->SetProgress(current, total);
        return;
    }
    ShowCount(completeCount, completePercent, completeMeter, current, total);
}

void SetVariantView::SetReleaseState(bool released) {
    completeRoot.SetActive(released);
    SetReleased(unreleasedObjects.Items(), released);
}

void SetVariantView::SetClaimableAwardIcon(bool active) {
    claimableAwardIcon.SetActive(active);
}

// Index 0 takes the no-trait title whatever its sort key is. Places count from 1, so index 2
// without a sort key shows 3.
void SetLevelView::Init(int index, const VariantModelPtr& model,
                        const std::optional<QString>& descriptionTerm, OwnedCallback<> action) {
    if (!model) {
        return;
    }
    // A later level without a sort key shows its place instead.
    title.SetText(index == 0
                      ? I2Loc::Get("Upgrades/NO_TRAIT")
                      : I2Loc::Get("Upgrades/STAR_TRAIT_TEMPLATE", {model->sortKey.value_or(index + 1)}));
    // Written even without a term, to clear the description a recycled row had before.
    description.SetText(descriptionTerm ? I2Loc::Get(*descriptionTerm) : QString(""));
    SetReleaseState(IsReleased(model->publishStatus));
    if (traitBadgeView) {
        traitBadgeView->Init(model->traitRarityIndex, false, false);
    }
    BindTap(button.GetRef(), std::move(action));
}

void SetLevelView::SetReleaseState(bool released) {
    SetReleased(unreleasedObjects.Items(), released);
}

} // namespace Vexlin::Sets
