/*
 * Turns a slot and a view state into a title, buttons and either a card, a loading look or an
 * invalid mark. Show is the entry point and can run repeatedly on one view, so it first decides
 * whether a card load already under way still fits the new slot. A card that comes without its
 * model is fetched by StartCardLoadingAsync, which resumes later and ends in ShowCard or HideCard.
 * Awake has to run before Show, because it stores the service and the authored colors that Show
 * relies on.
 */
#include "features/contests/presentation/lineup/ContestLineupSlotView.h"

#include "cards/collectibles/CollectibleManager.h"
#include "cards/views/CollectibleFactory.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Graphic.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/contests/data/ContestsService.h"
#include "ui/fields/ToggleFields.h"
#include "ui/widgets/images/ImageView.h"

#include <QQuickItem>

namespace Vexlin::Contests {
namespace {

constexpr auto UnknownTitle = "---";

// Several designation ids lead to one group id. No group id is a key here, so SharedGroup has to
// compare an entry with the group itself as well as look it up.
const QHash<QString, QString>& RelatedDesignationIdMap() {
    static const QHash<QString, QString> map{
        {"8a1653c4-de6f-48b4-9717-67236642d5fc", "cd935d99-98e0-4dfa-8b0a-6cbc5b8dd2e9"},
        {"572bde77-5711-4c86-8d18-b5690cbb84e5", "cd935d99-98e0-4dfa-8b0a-6cbc5b8dd2e9"},
        {"ddd20cca-473a-4d4a-8182-f13434eb5e4d", "5d57d270-499c-488b-87d4-a09fa8ad9fba"},
        {"373634e7-2f1d-4e57-b26f-8b063f263cbf", "5d57d270-499c-488b-87d4-a09fa8ad9fba"},
        {"a1b21f48-0f5b-4188-ba5a-111afb2d5504", "5d57d270-499c-488b-87d4-a09fa8ad9fba"},
        {"77b698c2-6926-414d-90d0-736daaf61491", "309da218-1c79-4a7b-8fcd-b0e9ad1b90d0"},
        {"4d7837dd-e3b0-4ac3-b5a3-ebd9f6550141", "309da218-1c79-4a7b-8fcd-b0e9ad1b90d0"},
        {"8aeb0c2f-6d18-4291-9dbf-5e24d64af43f", "d55a9159-1994-401d-9578-254eb58b9b7c"},
        {"73036c80-cdf9-4dd8-b8d7-24912854bbcb", "d55a9159-1994-401d-9578-254eb58b9b7c"},
        {"c406927e-ceaf-4e50-81de-f001f5c6e28d", "d55a9159-1994-401d-9578-254eb58b9b7c"},
    };
    return map;
}

// Consulted after the ids themselves have shown no common group.
const QHash<QString, QString>& RelatedDesignationAbbreviationMap() {
    static const QHash<QString, QString> map{
        {"RP", "P"}, {"SP", "P"}, {"CF", "OF"}, {"LF", "OF"}, {"RF", "OF"}};
    return map;
}

QStringList NonEmpty(const QStringList& list) {
    QStringList entries;
    for (const QString& entry : list) {
        if (!entry.isEmpty()) {
            entries.append(entry);
        }
    }
    return entries;
}

/// The first entry's group, when every later entry is in it too.
std::optional<QString> SharedGroup(const QStringList& entries, const QHash<QString, QString>& groups) {
    // `entries` must not be empty, since the first one is read unchecked; both callers return
    // early in that case. An entry outside the map counts as its own group. "SP" with "P" gives
    // "P", because the second equals the group, while "SP" with "CF" gives none, because "CF"
    // leads to "OF".
    const QString group = groups.value(entries.first(), entries.first());
    for (const QString& entry : entries.mid(1)) {
        if (entry != group && groups.value(entry) != group) {
            return std::nullopt;
        }
    }
    return group;
}

// None stands for a missing manager, an unknown id or a blank abbreviation, so callers need a
// single fallback.
std::optional<QString> AbbreviationOf(const QString& designationId) {
    const auto manager = Collectibles::CollectibleManager::Instance();
    const auto designation = manager ? manager->GetDesignation(designationId) : nullptr;
    if (!designation || designation->Abbreviation.isEmpty()) {
        return std::nullopt;
    }
    return designation->Abbreviation;
}

} // namespace

// Blank entries are ignored. One id, or the same id repeated, is returned as it stands and skips
// the group map, so a single position keeps its own title instead of its group's.
std::optional<QString> ContestLineupSlotView::TryGroupDesignationIDs(const QStringList& list) {
    const QStringList entries = NonEmpty(list);
    if (entries.isEmpty()) {
        return std::nullopt;
    }
    if (list.size() == 1 ||
        std::ranges::all_of(entries, [&](const QString& id) { return id == entries.first(); })) {
        return entries.first();
    }
    return SharedGroup(entries, RelatedDesignationIdMap());
}

// Compares what the ids are called rather than the ids, so two ids missing from the id map but
// abbreviated "LF" and "RF" still give "OF".
std::optional<QString> ContestLineupSlotView::TryGroupDesignationAbbreviations(
    const QStringList& list, const std::function<std::optional<QString>(const QString&)>& abbreviationOf) {
    const QStringList entries = NonEmpty(list);
    if (entries.isEmpty()) {
        return std::nullopt;
    }
    const bool single =
        list.size() == 1 || (!list.first().isEmpty() && std::ranges::all_of(entries, [&](const QString& id) {
            return id == entries.first();
        }));
    // A lone designation without an abbreviation still yields a title, "---", whereas the loop
    // below gives none.
    if (single) {
        return abbreviationOf(entries.first()).value_or(UnknownTitle);
    }
    QStringList abbreviations;
    for (const QString& entry : entries) {
        const std::optional<QString> abbreviation = abbreviationOf(entry);
        // One unknown designation ends the grouping, as a title made from the others would leave
        // out a restriction.
        if (!abbreviation) {
            return std::nullopt;
        }
        abbreviations.append(*abbreviation);
    }
    return SharedGroup(abbreviations, RelatedDesignationAbbreviationMap());
}

QString ContestLineupSlotView::TitleOf(const IContestSlotInfo& slot, bool selectable) const {
    const QStringList restrictions = slot.RestrictionDesignationIdList();
    QString title;
    // The ids are tried first. A group id that has no abbreviation becomes "---", which is not
    // empty, so it does not fall through to the select text below.
    if (const std::optional<QString> group = TryGroupDesignationIDs(restrictions)) {
        title = AbbreviationOf(*group).value_or(UnknownTitle);
    } else {
        title = TryGroupDesignationAbbreviations(restrictions, AbbreviationOf).value_or(QString());
    }
    // Empty means that there are no restrictions or that they share no group.
    if (title.isEmpty()) {
        title = selectable ? I2Loc::Get(selectText) : QString();
    }
    return title;
}

void ContestLineupSlotView::Awake() {
    contestsService = &ServiceLocator::ContestsService();
    // The colors are captured before Show applies a tint. Show goes back to them when it gets no
    // tint; without them a reused view would keep the previous slot's color.
    if (titleText) {
        titleColor = titleText->GetColor();
    }
    frameColor = frameImage->GetColor();
    blurColor = blurImage->GetColor();
    // The click handlers read `data` at the time of the click, so one subscription serves
    // whichever slot is shown, and a click without a slot raises nothing.
    addButton->Clicked.Add(this, [this] {
        if (data) {
            Selected.Raise(data);
        }
    });
    clearButton->Clicked.Add(this, [this] {
        if (data) {
            ClearClicked.Raise(data);
        }
    });
    moreSlotsButton->Clicked.Add(this, [this] {
        if (moreSlotsCallback) {
            moreSlotsCallback();
        }
    });
    if (QQuickItem* item = Item()) {
        connect(item, &QQuickItem::widthChanged, this, [this] { UpdateClearButtonScale(); });
    }
}

// Dropping the flag while keeping the controller makes the next Show build the card's display
// anew, even for the same card; HideCard still destroys the old one.
void ContestLineupSlotView::OnDisable() {
    cardControllerCached = false;
}

// Cancelling first matters: a load that resumes after this sees its token cancelled and returns
// without touching the view.
void ContestLineupSlotView::OnDestroy() {
    StopLoading();
    HideCard();
}

// Clearing the id along with the source tells Show that no load is running, so the same card can
// be requested again.
void ContestLineupSlotView::StopLoading() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
    loadingAssignedCardId.clear();
}

void ContestLineupSlotView::Show(SlotPtr slot, ContestLineupSlotViewState state,
                                 std::optional<Color> colorTint, bool isLastInList, int slotsLeft,
                                 OwnedCallback<> callback) {
    SetActive(true);
    data = std::move(slot);
    // A running load survives only if the slot still waits for that very card. It is cancelled
    // when the slot is null or empty, already has its model, or holds another card; otherwise the
    // late result would cover the new content.
    if (!data || !data->IsAssigned() || data->AssignedCardCollectibleModel() ||
        data->AssignedCardId() != loadingAssignedCardId) {
        StopLoading();
    }
    if (data) {
        const bool selectable =
            state == ContestLineupSlotViewState::SELECTABLE || state == ContestLineupSlotViewState::SELECTED;
        titleText.SetText(TitleOf(*data, selectable));
        if (titleColor) {
            titleText->SetColor(colorTint.value_or(*titleColor));
        }
        if (frameColor) {
            frameImage->SetColor(colorTint.value_or(*frameColor));
        }
        if (blurColor) {
            // The blur takes the tint's color but keeps its authored opacity: an opaque tint on a
            // blur with alpha 0.3 is drawn at 0.3.
            blurImage->SetColor(colorTint ? colorTint->WithAlpha(blurColor->a) : *blurColor);
        }
        if (data->IsAssigned()) {
            addButton.SetActive(false);
            clearButton.SetActive(state == ContestLineupSlotViewState::CLEARABLE ||
                                  state == ContestLineupSlotViewState::SELECTED_CLEARABLE);
            cardButton.SetActive(true);
            showOnEmpty.SetActive(false);
            // A model in the slot is shown at once. Failing that, a display already built for this
            // card id is kept, which avoids a second request after a load has finished. Otherwise
            // the card has to be loaded.
            if (const CollectibleModelPtr model = data->AssignedCardCollectibleModel()) {
                cardImageView->Hide();
                ShowCard(model);
            } else if (cardControllerCached && collectibleController && collectibleController->GetModel() &&
                       collectibleController->GetModel()->Id() == data->AssignedCardId()) {
                cardImageView->Hide();
            } else {
                cardImageView->ShowLoading();
                HideCard();
                // Showing the same slot again while its card is loading must not restart the
                // request.
                if (loadingAssignedCardId != data->AssignedCardId()) {
                    StartCardLoadingAsync(data->AssignedCardId());
                }
            }
            UpdateClearButtonScale();
        } else {
            addButton.SetActive(selectable);
            clearButton.SetActive(false);
            cardButton.SetActive(false);
            showOnEmpty.SetActive(true);
            cardImageView->Hide();
            HideCard();
        }
        cardButton.SetInteractable(selectable);
        if (isLastInList) {
            ShowMoreSlotsOverlayObject(slotsLeft, data->IsAssigned());
        }
        moreSlotsCallback = std::move(callback);
    } else {
        titleText.SetText(UnknownTitle);
        if (titleColor) {
            titleText->SetColor(*titleColor);
        }
        addButton.SetActive(false);
        clearButton.SetActive(false);
        cardButton.SetActive(false);
        cardButton.SetInteractable(false);
        showOnEmpty.SetActive(true);
        cardImageView->ShowInvalid();
        HideCard();
    }
    if (!isLastInList) {
        showOnMoreSlots.SetActive(false);
    }
    showOnSelected.SetActive(state == ContestLineupSlotViewState::SELECTED);
}

// Neither the load nor the card's display is dropped here; the next Show decides whether they
// still fit. With `data` null, a tap on a remaining display raises nothing.
void ContestLineupSlotView::Hide() {
    SetActive(false);
    cardImageView->Hide();
    data = nullptr;
}

// The id is taken by value because the coroutine uses it after suspending, when the caller's
// string may be gone.
Task<> ContestLineupSlotView::StartCardLoadingAsync(QString cardId) {
    StopLoading();
    cardControllerCached = false;
    CollectibleModelPtr model;
    if (!cardId.isEmpty()) {
        cancellationTokenSource.emplace();
        loadingAssignedCardId = cardId;
        // The token is held locally, since the source in the member may be reset or replaced
        // during the wait.
        const CancellationToken token = cancellationTokenSource->Token();
        const auto [cards, code, error] = co_await contestsService->GetCardsInfo({cardId}, true, token);
        // This check comes before any member is used: after a cancel, the source and the id may
        // already belong to a newer load. The token is tested too, in case a result arrives
        // although the load was cancelled.
        if (code == CardsInfoResultCode::CANCELLED || token.IsCancelled()) {
            co_return;
        }
        if (cards) {
            if (const CollectibleModelPtr* found = cards->Find(cardId)) {
                model = *found;
            }
        }
    }
    // The load is marked as finished before the result is shown. A failed request, or a reply
    // without this card, leaves `model` null and ends in the invalid look.
    cancellationTokenSource.reset();
    loadingAssignedCardId.clear();
    if (model) {
        cardImageView->Hide();
        ShowCard(model);
    } else {
        cardImageView->ShowInvalid();
        HideCard();
    }
}

void ContestLineupSlotView::ShowCard(const CollectibleModelPtr& model) {
    // The same card already on display is left alone, so a repeated Show does not rebuild it.
    if (cardControllerCached && collectibleController && collectibleController->GetModel() &&
        collectibleController->GetModel()->Id() == model->Id()) {
        return;
    }
    HideCard();
    if (!collectibleCreationData) {
        collectibleCreationData = std::make_shared<Collectibles::CollectibleCreationData>();
        collectibleCreationData->LayerTypes.append(DisplayableItems::LayerType::Boost);
    }
    const auto factory = Collectibles::CollectibleFactory::Instance();
    if (!factory) {
        return;
    }
    const Ref<QObject> parent =
        cardContainer ? Ref<QObject>(cardContainer.Get()) : Ref<QObject>(Object().Get());
    collectibleController = factory->Create(model, collectibleCreationData, parent);
    if (collectibleController) {
        // The tap reads the current slot instead of capturing one, because this display can stay
        // in use when another slot holding the same card is shown.
        collectibleController->OnTap = OwnedCallback<Ref<DisplayableItems::DisplayableItemController>>(
            this, [this](const Ref<DisplayableItems::DisplayableItemController>& tapped) {
                const auto card = tapped.As<Collectibles::CollectibleController>();
                if (data && data->IsAssigned() && card && card->GetModel()) {
                    CardClicked.Raise(data, card->GetModel());
                }
            });
        cardControllerCached = true;
    }
}

void ContestLineupSlotView::HideCard() {
    if (collectibleController) {
        // The callback is detached before the display is destroyed, so a late tap cannot reach
        // this view.
        collectibleController->OnTap = {};
        if (const auto factory = Collectibles::CollectibleFactory::Instance()) {
            factory->Destroy(collectibleController);
        }
    }
    collectibleController = nullptr;
    cardControllerCached = false;
}

void ContestLineupSlotView::UpdateClearButtonScale() {
    if (!clearButtonScalePanel || initialClearButtonWidth <= 0) {
        return;
    }
    const qreal width = clearButton->Item() ? clearButton->Item()->width() : 0;
    // The panel grows more slowly than the button. With the default factor of 0.1579 and a
    // designed width of 40, a button 80 wide gives 1.1579 and a panel of about 46. At 200 the
    // formula gives about 1.63, which is capped at 1.26, so the panel is 50.4. A button narrower
    // than designed stays at 1.
    const float scale = std::clamp(1.0F + clearButtonScaleFactor *
                                              (static_cast<float>(width) / initialClearButtonWidth - 1.0F),
                                   1.0F, maxClearButtonScale);
    if (QQuickItem* panel = clearButtonScalePanel->Item()) {
        panel->setSize(QSizeF(initialClearButtonWidth * scale, initialClearButtonWidth * scale));
    }
}

void ContestLineupSlotView::ShowMoreSlotsOverlayObject(int slotsLeft, bool hasCardAssigned) {
    if (!showOnMoreSlots) {
        return;
    }
    moreSlotsText.SetText(Format(moreSlotsTextTemplate, slotsLeft));
    // The last slot shown may have nothing after it: ten slots with a limit of ten leave 0, and
    // the overlay stays hidden.
    showOnMoreSlots.SetActive(slotsLeft > 0);
    moreSlotsSpriteToggle->SetValue(hasCardAssigned);
}

} // namespace Vexlin::Contests
