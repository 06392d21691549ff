/*
 * Draws a season as a ladder of level cells and plays an opening pass over it. Initialize and
 * UpdateProgressionModel take the model and fill the cells; ShowView waits, then PlayAnimations
 * scrolls to the claimable levels in turn, highlights them and ends on the current level. Stages
 * follow one another through the callbacks of the scroll and the chain, so stopping these breaks
 * the pass off. levelViews runs from the top level down, the reverse of the model's Levels.
 * cancelAnimations stops stages still to come, while cancelOnDrag and forceCompleteOnDrag say what
 * a user's drag does to the one playing.
 */
#include "features/progression/presentation/tabs/TabProgressionsView.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/ScrollRect.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/progression/presentation/ProgressionLevelItemView.h"
#include "features/progression/presentation/ProgressionSeasonInfo.h"
#include "features/progression/presentation/sequences/ProgressionAnimationSequenceChain.h"
#include "features/progression/presentation/sequences/ProgressionSequenceActionAnimator.h"
#include "ui/navigation/NavigationManager.h"

#include <algorithm>

namespace Vexlin::Progression {
namespace {

using Status = ProgressionLevelModel::ClaimStatus;

} // namespace

int TabProgressionsView::GainedXP(const ProgressionModel& season) {
    return season.AccruedValue() - season.LastRequiredValue();
}

// Tells whether progress into the current level is past the cap, in whole per cent. Last 200, next
// 500 and accrued 300 give 100 * 100 / 300 = 33; a result equal to the cap does not exceed it. The
// 64-bit values keep the product from overflowing an int.
bool TabProgressionsView::HasExceededProgressAnimationCap(const ProgressionModel& season) {
    const int next = season.NextRequiredValue();
    const int last = season.LastRequiredValue();
    const qint64 gained = qint64(season.AccruedValue()) - last;
    // A zero counts as not exceeded, so the level reads as new when last is 0, whatever its
    // progress.
    if (next == 0 || last == 0 || gained == 0) {
        return false;
    }
    // At the season's top no level is new any more.
    if (next > 0 && last > 0 && next == last) {
        return true;
    }
    const qint64 span = qint64(next) - last;
    return span != 0 && gained * 100 / span > LEVEL_PROGRESS_ANIMATION_CAP;
}

void TabProgressionsView::Awake() {
    scroll->ValueChanged.Add(this, [this](Vector2) { OnListScrolled(); });
    // Another screen opening over this one ends the pass.
    NavigationManager::NavigationInTheMiddleEvent.Add(
        this, [this](const UrlBuilderPtr&) { CancelAnimations(false); });
}

void TabProgressionsView::OnDisable() {
    // A hidden tab plays nothing; one that was still waiting to start its pass starts it when shown again.
    opening.Stop();
    scrolling.Stop();
    cancelOnDrag = false;
    forceCompleteOnDrag = false;
    if (animationSequenceChain) {
        animationSequenceChain->Cancel();
    }
}

void TabProgressionsView::Initialize(ProgressionModelPtr model, ClaimCallback claimCb,
                                     OwnedCallback<> expireCb, OwnedCallback<> seasonInfoPopupCb,
                                     OwnedCallback<int> viewLevelCb, OwnedCallback<> purchaseBonusCb) {
    opening.Stop();
    noDataRoot->SetActive(!model);
    hasDataRoot->SetActive(model != nullptr);
    if (!model) {
        return;
    }
    progressionModel = model;
    // The callbacks are set before UpdateProgressionModel, whose FillLevel hands them to the
    // cells.
    claimCallback = std::move(claimCb);
    purchaseBonusCallback = std::move(purchaseBonusCb);
    // Opening a level ends the pass.
    viewCallback = {this, [this, viewLevelCb = std::move(viewLevelCb)](int index) {
                        viewLevelCb(index);
                        if (animationSequenceChain) {
                            animationSequenceChain->Cancel();
                        }
                        cancelAnimations = true;
                    }};
    UpdateProgressionModel(std::move(model), 1);
    seasonInfo->SetProgressionEvents(std::move(seasonInfoPopupCb), purchaseBonusCallback,
                                     std::move(expireCb));
}

void TabProgressionsView::UpdateProgressionModel(ProgressionModelPtr model, std::optional<float> initialPos) {
    if (!model) {
        return;
    }
    progressionModel = std::move(model);
    const ProgressionModel& season = *progressionModel;
    seasonInfo->SetProgressionModel(progressionModel);
    seasonState.SetText(season.IsEndedSeason() ? I2Loc::Get("Progressions/ENDED")
                                               : I2Loc::Get("Progressions/LEVEL_OF",
                                                            {season.CurrentLevel(), season.MaxLevel()}));
    ShowPass(season);
    BuildLevels();
    if (initialPos) {
        scroll->SetVerticalNormalizedPosition(std::clamp(*initialPos, 0.0F, 1.0F));
    }
}

void TabProgressionsView::ShowPass(const ProgressionModel& season) {
    // An ended season without the pass shows neither root; a bought pass shows as owned even after
    // the end.
    passOfferRoot.SetActive(!season.IsEndedSeason() && !season.BonusPurchased());
    passOwnedRoot.SetActive(season.BonusPurchased());
}

void TabProgressionsView::BuildLevels() {
    const qsizetype count = progressionModel->Levels.size();
    // A newer model of the season fills the cells it has, so that the list keeps its length and its place.
    if (levelViews.size() > count ||
        std::ranges::any_of(levelViews, [](const auto& view) { return !view; })) {
        for (const Ref<ProgressionLevelItemView>& view : levelViews) {
            if (view) {
                Destroy(view->Object());
            }
        }
        levelViews.clear();
    }
    // Every cell is refilled, since a change in the number of levels shifts the mapping: cell 0
    // shows index 9 of 10 levels but index 10 of 11.
    for (qsizetype cell = 0; cell < levelViews.size(); ++cell) {
        FillLevel(cell);
    }
    if (!HasAllLevels() && !making.IsRunning()) {
        making = MakeLevelsOneAFrame();
    }
}

bool TabProgressionsView::HasAllLevels() const {
    return !progressionModel || levelViews.size() >= progressionModel->Levels.size();
}

void TabProgressionsView::MakeLevels(qsizetype count) {
    // count is the total wanted, not a number to add, and is capped at the model's levels. When
    // the template yields no view the list stays short, which callers that loop detect by its
    // unchanged size.
    while (levelViews.size() < std::min(count, progressionModel->Levels.size())) {
        const Ref<ProgressionLevelItemView> view =
            levelTemplate.Instantiate<ProgressionLevelItemView>(levelParent);
        if (!view) {
            return;
        }
        levelViews.append(view);
        FillLevel(levelViews.size() - 1);
    }
}

void TabProgressionsView::MakeLevelsInSight() {
    // The tab's height bounds the list's from above. Neither is laid out yet when the tab first shows, and a
    // cell's height is the one it asks for.
    const qreal sight = Object()->Item()->height();
    const auto height = [](const Ref<ProgressionLevelItemView>& view) {
        return view->Object()->Item()->implicitHeight();
    };
    qreal made = 0;
    for (const Ref<ProgressionLevelItemView>& view : levelViews) {
        made += height(view);
    }
    // With a height of 900 and cells of 200, five are made: after the fourth, 800 is still short.
    while (!HasAllLevels() && made < sight) {
        const qsizetype before = levelViews.size();
        MakeLevels(before + 1);
        if (levelViews.size() == before) {
            return;
        }
        made += height(levelViews.last());
    }
}

Routine TabProgressionsView::MakeLevelsOneAFrame() {
    // Tested anew after each frame, as PlayAnimations may have made the rest in between.
    while (!HasAllLevels()) {
        co_await NextFrame();
        const qsizetype before = levelViews.size();
        MakeLevels(before + 1);
        if (levelViews.size() == before) {
            co_return;
        }
    }
}

void TabProgressionsView::FillLevel(qsizetype cell) {
    const ProgressionModelPtr& season = progressionModel;
    // The bonus level stands at the top, the first level at the bottom, as a ladder is climbed.
    const qsizetype level = season->Levels.size() - 1 - cell;
    // Once the pass is over, or the level is no longer new, the level in progress shows it at once.
    levelViews[cell]->Init(season->Levels[level], season, level < season->CurrentLevel(),
                           hasFinishedAnimSequence || HasExceededProgressAnimationCap(*season), claimCallback,
                           viewCallback, purchaseBonusCallback);
}

void TabProgressionsView::ShowView() {
    if (!progressionModel) {
        return;
    }
    MakeLevelsInSight();
    // Once a pass has begun, later showings keep the scroll position and play nothing.
    if (initalized) {
        return;
    }
    cancelAnimations = false;
    scroll->SetVerticalNormalizedPosition(1);
    // The latest showing waits; an earlier wait ends unheard.
    opening.Stop();
    opening = StartOpeningPass();
}

Routine TabProgressionsView::StartOpeningPass() {
    co_await Delay(Seconds(HighlightDelaySeconds));
    // Set after the wait, so a tab hidden during it still gets its pass.
    initalized = true;
    PlayAnimations();
}

void TabProgressionsView::PlayAnimations() {
    // The pass scrolls to levels anywhere in the list.
    MakeLevels(progressionModel->Levels.size());
    const ProgressionModelPtr season = progressionModel;
    // A cancel during the opening wait, such as another screen opening, leaves that wait running;
    // it then ends here with a plain scroll to the current level.
    if (cancelAnimations || !animationSequenceChain) {
        ScrollToLevel(season->CurrentLevel(), {});
        cancelAnimations = false;
        return;
    }
    if (season->ClaimableCount() > 0) {
        InitHighlightingQueue();
        BeginHighlight();
        return;
    }
    ScrollToLevel(season->CurrentLevel(), [this] { PlayNewLevelAnimationSequence(); });
}

void TabProgressionsView::InitHighlightingQueue() {
    modelsList.clear();
    for (const ProgressionLevelModelPtr& level : progressionModel->Levels) {
        // A level with both rewards claimable enters once. The order is that of Levels, so the
        // pass climbs from the bottom.
        if (level->FreeRedeemableClaimStatus == Status::Claimable ||
            level->BonusRedeemableClaimStatus == Status::Claimable) {
            modelsList.append(level);
        }
    }
}

// One round of the highlight loop: it scrolls to the first waiting level and plays a sequence
// whose completion leads back here; an empty list ends the loop at the current level. With
// CurrentLevel() 5 and claimable sort keys 2 and 4, level 2 is highlighted, while 4, being 5 - 1,
// gets the finished sequence.
void TabProgressionsView::BeginHighlight() {
    if (modelsList.isEmpty() || cancelAnimations) {
        ScrollToLevel(progressionModel->CurrentLevel(), [this] { PlayNewLevelAnimationSequence(); });
        return;
    }
    const ProgressionLevelModelPtr level = modelsList.first();
    ScrollToLevel(level->SortKey, [this, level] {
        if (progressionModel->CurrentLevel() == level->SortKey + 1) {
            PlayLevelFinishedAnimationSequence(level);
        } else {
            HighlightItem(level);
        }
    });
}

void TabProgressionsView::HighlightItem(const ProgressionLevelModelPtr& level) {
    const Ref<ProgressionLevelItemView> cell = FindCell(level->SortKey);
    if (!cell) {
        return;
    }
    // A drag during the highlight cancels the pass through OnListScrolled; once the sequence is
    // done, drags are free again.
    cancelOnDrag = true;
    animationSequenceChain->Execute(cell->LevelHighlightAnimationSequence(), cell->IsBonusLevel(),
                                    {this, [this] {
                                         cancelOnDrag = false;
                                         BeginHighlight();
                                     }});
    modelsList.removeOne(level);
}

void TabProgressionsView::PlayLevelFinishedAnimationSequence(const ProgressionLevelModelPtr& level) {
    if (!level || progressionModel->IsEndedSeason()) {
        return;
    }
    const Ref<ProgressionLevelItemView> cell = FindCell(level->SortKey);
    if (!cell) {
        return;
    }
    cancelOnDrag = true;
    animationSequenceChain->Execute(level->IsBonusLevel ? cell->BonusLevelAnimationSequence()
                                                        : cell->LevelCompleteAnimationSequence(),
                                    cell->IsBonusLevel(), {this, [this] {
                                                               cancelOnDrag = false;
                                                               ScrollToLevel(progressionModel->CurrentLevel(),
                                                                             [this] { BeginHighlight(); });
                                                           }});
    modelsList.removeOne(level);
}

void TabProgressionsView::PlayNewLevelAnimationSequence() {
    // Past the cap FillLevel has the progress shown already, so there is nothing to reveal.
    if (HasExceededProgressAnimationCap(*progressionModel)) {
        return;
    }
    const Ref<ProgressionLevelItemView> cell = FindCell(progressionModel->CurrentLevel());
    // viewCallback sets cancelAnimations without stopping the scroll, so a scroll that ends later
    // still has to be caught here.
    if (!cell || cancelAnimations) {
        return;
    }
    animationSequenceChain->Execute(cell->NewLevelAnimationSequence(), cell->IsBonusLevel(),
                                    {this, [this] { hasFinishedAnimSequence = true; }});
}

void TabProgressionsView::CancelAnimations(bool checkDragging) {
    // With checkDragging set, a scroll not made by the user's drag is ignored; without it the pass
    // ends regardless.
    if (!animationSequenceChain || (checkDragging && !scroll->IsDragging())) {
        return;
    }
    animationSequenceChain->Cancel();
    scrolling.Stop();
    cancelAnimations = true;
    hasFinishedAnimSequence = true;
    // Lowered here because the chain dropped the callback that would have done it.
    cancelOnDrag = false;
}

void TabProgressionsView::OnListScrolled() {
    // Only the user's drag counts: the pass's own scrolls move the list too.
    if (forceCompleteOnDrag && animationSequenceChain && scroll->IsDragging()) {
        // The unlock is completed, not cancelled: its callbacks must still run, among them the one
        // that fetches the seasons. The flag goes down first so that a scroll caused by them does
        // not enter again.
        forceCompleteOnDrag = false;
        hasFinishedAnimSequence = true;
        animationSequenceChain->ForceComplete();
    } else if (cancelOnDrag) {
        CancelAnimations(true);
    }
}

void TabProgressionsView::BeginPremiumPurchaseAnimationSequence(OwnedCallback<> callback) {
    if (progressionModel) {
        MakeLevels(progressionModel->Levels.size());
        // The pass shows as bought while its unlock plays.
        passOwnedRoot.SetActive(true);
        passOfferRoot.SetActive(false);
    }
    if (!animationSequenceChain) {
        callback();
        return;
    }
    animationSequenceChain->AddActions(seasonInfo->UnlockPremiumDefaultAnimators());
    // The ladder is drawn from its top: content order is the order of the views.
    for (const Ref<ProgressionLevelItemView>& view : levelViews) {
        if (view && view->IsActiveInTree() && !view->PremiumAnimationSequence().isEmpty()) {
            animationSequenceChain->AddActions(view->PremiumAnimationSequence());
        }
    }
    forceCompleteOnDrag = true;
    animationSequenceChain->SetCallback(std::move(callback));
    animationSequenceChain->SetCallback({this, [this] { forceCompleteOnDrag = false; }});
    // Passing false keeps steps not marked playOnBonus in the sequence, those of bonus cells
    // included.
    animationSequenceChain->Execute(false);
}

Ref<ProgressionLevelItemView> TabProgressionsView::FindCell(int sortKey) const {
    const auto found = std::ranges::find_if(levelViews, [sortKey](const auto& view) {
        return view && view->IsActiveInTree() && view->Level() && view->SortKey() == sortKey;
    });
    return found != levelViews.end() ? *found : nullptr;
}

float TabProgressionsView::PositionOf(const Ref<ProgressionLevelItemView>& view) const {
    QQuickItem* content = levelParent->Item();
    QQuickItem* viewport = scroll->Object()->Item();
    const qreal range = content->height() - viewport->height();
    // When the content fits the viewport or there is no cell, the present position is returned and
    // the scroll that follows has no way to go.
    if (range <= 0 || !view) {
        return scroll->VerticalNormalizedPosition();
    }
    const qreal y = view->Object()->Item()->mapToItem(content, QPointF()).y();
    // Centres the cell in the viewport, within the list's ends. Content 2000, viewport 800 and a
    // cell of 200 at y 900 give range 1200, top 900 - 300 = 600 and position 0.5; at y 100 the top
    // is clamped to 0 and the position is 1.
    const qreal top = std::clamp(y - (viewport->height() - view->Object()->Item()->height()) / 2, 0.0, range);
    return static_cast<float>(1 - top / range);
}

void TabProgressionsView::ScrollToLevel(int sortKey, std::function<void()> then) {
    // Past the top level, the top one.
    Ref<ProgressionLevelItemView> cell = FindCell(sortKey);
    if (!cell && !levelViews.isEmpty()) {
        // The views run from the top level down, so first() is the highest level; a key of 0 or
        // less falls to the lowest.
        cell = sortKey > 0 ? levelViews.first() : levelViews.last();
    }
    // Stopping the former scroll drops its continuation, so one line of stages goes on.
    scrolling.Stop();
    scrolling = SmoothScroll(PositionOf(cell), std::move(then));
}

Routine TabProgressionsView::SmoothScroll(float to, std::function<void()> then) {
    constexpr float Seconds = 0.35F;
    const float from = scroll->VerticalNormalizedPosition();
    float elapsed = 0;
    while (elapsed < Seconds && std::abs(to - from) > 0.001F) {
        co_await NextFrame();
        if (scroll->IsDragging()) {
            // A drag ends the movement but not the pass: then still runs.
            break;
        }
        elapsed += Clock::DeltaTime();
        // From 1 to 0.5, after 0.07 s the share is 0.2 and the position 0.9; min keeps the last
        // frame from overshooting.
        scroll->SetVerticalNormalizedPosition(from + (to - from) * std::min(1.0F, elapsed / Seconds));
    }
    if (then) {
        then();
    }
}

} // namespace Vexlin::Progression
