/*
 * Turns campaign requirements into what the player sees: a row for each in a shared count panel,
 * separate items with their own meter and link button, or a threshold view with one meter.
 * RequirementsPanel picks between the list and threshold forms and hides the other. Both forms can
 * build their rows through CreateCountPanelDataForRequirements, which skips models it has no row
 * for. ObjectiveProgressPanel stands apart from that flow: Configure sets its meter or button, and
 * a press raises the claim or restart event for whoever listens.
 */
#include "features/campaigns/presentation/objectives/RequirementPanels.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/typography/TextItem.h"
#include "features/store/presentation/counts/CollectibleCountPanel.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/fields/ToggleFields.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/widgets/deeplinks/DeepLinkSimpleButton.h"
#include "ui/widgets/meters/ComplexMeter.h"

namespace Vexlin::Campaigns {
namespace {

using Type = RequirementModel::RequirementType;
using Counter = RequirementModel::RequirementCounterType;

// Fills the fields that the row types have in common. The current count is capped at the required
// one, so 7 done of 5 reads 5 of 5, while 3 of 5 stays as it is.
template <class TData>
std::shared_ptr<TData> Entry(const RequirementModel& model, const QString& itemId) {
    auto entry = std::make_shared<TData>();
    entry->ItemId = itemId;
    entry->CurrentCount = std::min(model.CompletedCount(), model.RequiredCount());
    entry->TotalCount = model.RequiredCount();
    return entry;
}

} // namespace

StringMap<QString> RequirementDeepLinkTextLookup::CreateDictionary() const {
    const std::pair<const char*, const char*> routes[] = {
        {"wheel", "Missions/GO_SPIN"},           {"home", "Missions/VIEW_HOME"},
        {"store", "Missions/GO_COLLECT"},        {"product", "Missions/GO_COLLECT"},
        {"contests", "Missions/VIEW_CONTESTS"},  {"fusion", "Missions/GO_FUSE"},
        {"crafting2", "Missions/GO_FUSE"},       {"trade", "Missions/GO_TRADE"},
        {"upgrades", "Missions/GO_TO_UPGRADES"},
    };
    // The map holds text already translated by I2Loc, not the terms, so a map built before a
    // language change keeps the earlier language. Several routes share a term on purpose of
    // wording: "store" and "product" read the same, as do "fusion" and "crafting2".
    StringMap<QString> labels;
    for (const auto& [route, term] : routes) {
        labels.Set(route, I2Loc::Get(term));
    }
    return labels;
}

QString RequirementDeepLinkTextLookup::DefaultValue() const {
    return I2Loc::Get("Common/GO");
}

// --- RequirementComplexItem ---

void RequirementComplexItem::Awake() {
    deeplinkButton->DeeplinkClicked.Add(this, &RequirementComplexItem::OnDeeplinkClicked);
}

void RequirementComplexItem::Init(const RequirementModelPtr& model, bool allowCollectiblesGrouping,
                                  const QString& collectiblesCacheTag) {
    titleText->SetText(model->GenericRequirementText());
    complexMeter->SetProgress(model->CompletedCount(), model->RequiredCount());
    // Reaching the required count is enough, and going past it still counts: 5 of 5 and 7 of 5 are
    // both met, 4 of 5 is not. The same flag drives the optional toggle and hides the link button
    // below.
    const bool met = model->CompletedCount() >= model->RequiredCount();
    if (objectsToggleOnCompleted) {
        objectsToggleOnCompleted->SetValue(met);
    }
    // A product requirement adds its first tracked id to the link as an argument; further ids play
    // no part. Other types, and products without ids, use the model's link unchanged.
    QString link = model->Deeplink();
    if (model->TrackedType == Type::Product && !model->TrackedIds().isEmpty()) {
        link = DeepLinkManager::GenerateDeepLinkWithArguments(link, {model->TrackedIds().first()});
    }
    deeplinkButton->Initialize(link, std::nullopt, RequirementDeepLinkTextLookup::Instance());
    deeplinkButton->Object()->SetActive(!met);
    // Hidden first, so an item initialized again with a model that has no card doesn't keep
    // showing the container of the earlier one.
    collectibleContainerObject.SetActive(false);
    const Store::CountPanelDataPtr card = InitCollectible(*model);
    if (card && collectibleCountPanel) {
        collectibleContainerObject.SetActive(true);
        // The returned task isn't awaited, so Init can return before the count panel has finished
        // filling.
        collectibleCountPanel->InitAsync({card}, allowCollectiblesGrouping, collectiblesCacheTag);
    }
}

Store::CountPanelDataPtr RequirementComplexItem::InitCollectible(const RequirementModel& model) {
    // A card comes only from a specific counter that tracks collectibles and names at least one
    // id. An unset counter or tracked type compares unequal here and so also ends in null, which
    // Init takes as "no card".
    if (model.CounterType != Counter::Specific || model.TrackedType != Type::Collectible ||
        model.TrackedIds().isEmpty()) {
        return nullptr;
    }
    auto entry = std::make_shared<Store::CollectibleCountPanelData>();
    entry->ItemId = model.TrackedIds().first();
    // Unlike the rows built through Entry, this count isn't capped: 7 done of 5 is passed on as 7.
    entry->CurrentCount = model.CompletedCount();
    entry->TotalCount = model.RequiredCount();
    return entry;
}

void RequirementComplexItem::OnDeeplinkClicked(const QString& link) {
    AnalyticsManager::TrackEventMetadata("campaigns.link_clicked", {{"link", link}});
    AnalyticsManager::TrackEvent("campaigns.link_clicked");
    DeepLinkManager::Navigate(link, DeepLinkSource::CAMPAIGNS);
}

// --- RequirementsCriteriaPanel ---

void RequirementsCriteriaPanel::OnDestroy() {
    if (collectibleCountPanel) {
        collectibleCountPanel->Clear();
    }
    requirementItems.clear();
}

// The list and the tag are taken by value because this coroutine suspends; references to a
// caller's temporaries could dangle by the time it resumes.
Task<> RequirementsCriteriaPanel::Show(RequirementList requirements, bool allowCollectiblesGrouping,
                                       QString collectiblesCacheTag) {
    requirementModels = requirements;
    Object()->SetActive(true);
    // An authored count panel takes precedence: it gets all rows at once and the template below is
    // never used. Awaiting it lets RequirementsPanel keep its held height until the rows are in.
    if (collectibleCountPanel) {
        co_await collectibleCountPanel->InitAsync(CreateCountPanelDataForRequirements(requirements),
                                                  allowCollectiblesGrouping, collectiblesCacheTag);
        co_return;
    }
    for (const RequirementModelPtr& requirement : std::as_const(requirements)) {
        const Ref<RequirementComplexItem> item =
            requirementTemplate.Instantiate<RequirementComplexItem>(requirementsAttachPoint.GetRef());
        if (!item) {
            continue;
        }
        item->Init(requirement, allowCollectiblesGrouping, collectiblesCacheTag);
        // Shown only after Init has filled it, so the template's placeholder content isn't made
        // visible by this step.
        item->Object()->SetActive(true);
        requirementItems.append(item);
    }
}

Store::CountPanelDataPtr
RequirementsCriteriaPanel::CreateCountPanelDataForRequirement(const RequirementModel& model) {
    if (!model.CounterType) {
        return nullptr;
    }
    // A generic requirement is told by its sentence and link alone, so it gets an empty item id
    // and is handled before the check for tracked ids, which would otherwise reject it.
    if (*model.CounterType == Counter::Generic) {
        auto entry = Entry<Store::TextCountPanelData>(model, {});
        entry->TextToDisplay = model.GenericRequirementText();
        entry->Deeplink = model.Deeplink();
        return entry;
    }
    if (model.TrackedIds().isEmpty() || !model.TrackedType) {
        return nullptr;
    }
    // Only the first tracked id gets a row, even when the model lists several; the counts still
    // come from the whole requirement.
    const QString first = model.TrackedIds().first();
    switch (*model.TrackedType) {
    case Type::Collectible:
        return Entry<Store::CollectibleCountPanelData>(model, first);
    case Type::Product: {
        auto entry = Entry<Store::ProductCountPanelData>(model, first);
        entry->EnableTapToProductDetails = false;
        return entry;
    }
    case Type::Trophy:
        return Entry<Store::TrophyCountPanelData>(model, first);
    // These three share one row type and differ only in the Upgrading mark. Plain set tokens leave
    // it at the default of the row data.
    case Type::Upgrade:
    case Type::Burn:
    case Type::SetTokens: {
        auto entry = Entry<Store::SetTokensCountPanelData>(model, first);
        if (*model.TrackedType == Type::Upgrade) {
            entry->Upgrading = Store::UpgradingType::UPGRADE;
        } else if (*model.TrackedType == Type::Burn) {
            entry->Upgrading = Store::UpgradingType::BURN;
        }
        return entry;
    }
    default:
        return nullptr;
    }
}

// Null models and those without a row are left out, so the result can be shorter than the input,
// but the order is kept. Don't match rows to requirements by index.
QList<Store::CountPanelDataPtr>
RequirementsCriteriaPanel::CreateCountPanelDataForRequirements(const RequirementList& models) {
    QList<Store::CountPanelDataPtr> entries;
    for (const RequirementModelPtr& model : models) {
        if (!model) {
            continue;
        }
        if (Store::CountPanelDataPtr entry = CreateCountPanelDataForRequirement(*model)) {
            entries.append(std::move(entry));
        }
    }
    return entries;
}

// --- RequirementsThresholdPanel ---

void RequirementsThresholdPanel::OnDestroy() {
    collectibleCountPanel->Clear();
}

void RequirementsThresholdPanel::Show(const RequirementList& requirements, bool allowCollectiblesGrouping,
                                      const QString& collectiblesCacheTag) {
    // Accepts 2 to 5 steps, both ends included. This check must stay ahead of the code below,
    // since calling last() on an empty list is invalid.
    if (requirements.size() < MinThresholdSize || requirements.size() > MaxThresholdSize) {
        VELog::LogError("Not valid number of threshold items");
        Hide();
        return;
    }
    // Up to three steps fit the normal height of 250; four or five get 450.
    thresholdPanel->SetMinHeight(requirements.size() <= 3 ? NormalPanelSize : ExpandedPanelSize);
    // The last step is the highest, so its target spans the whole meter. With steps of 5, 10 and
    // 20 and 12 done, the meter shows 12 of 20, while the capped rows read 5 of 5, 10 of 10 and 12
    // of 20.
    const RequirementModelPtr& last = requirements.last();
    progressMeter->SetProgress(last->CompletedCount(), last->RequiredCount());
    collectibleCountPanel->InitAsync(
        RequirementsCriteriaPanel::CreateCountPanelDataForRequirements(requirements),
        allowCollectiblesGrouping, collectiblesCacheTag);
    Object()->SetActive(true);
}

// --- RequirementsPanel ---

void RequirementsPanel::Init(RequirementList requirements, bool isThreshold, bool allowCollectiblesGrouping,
                             QString collectiblesCacheTag, bool refresh, float lastHeight) {
    // Starts the coroutine and returns without waiting for it, so the rows may not be in when Init
    // comes back.
    InitAsync(std::move(requirements), isThreshold, allowCollectiblesGrouping,
              std::move(collectiblesCacheTag), refresh, lastHeight);
}

Task<> RequirementsPanel::InitAsync(RequirementList requirements, bool isThreshold,
                                    bool allowCollectiblesGrouping, QString collectiblesCacheTag,
                                    bool refresh, float lastHeight) {
    if (isThreshold) {
        requirementsCriteriaPanel->Hide();
        requirementsThresholdPanel->Show(requirements, allowCollectiblesGrouping, collectiblesCacheTag);
        co_return;
    }
    // On a refresh the old height is held while the rows load, so the layout around the panel
    // doesn't collapse and jump. Otherwise -1 drops any minimum set earlier. The hold must come
    // before the await and its release after it.
    SetMinHeight(refresh ? lastHeight : -1);
    requirementsThresholdPanel->Hide();
    co_await requirementsCriteriaPanel->Show(requirements, allowCollectiblesGrouping, collectiblesCacheTag);
    SetMinHeight(-1);
}

void RequirementsPanel::SetMinHeight(float height) {
    // The layout element is looked up on first use, added if there is none, and then kept. The
    // flexible sizes are set only on an element added here; one that already exists keeps its own.
    if (!layoutElement) {
        Ref<LayoutElement> element = Object()->GetComponent<LayoutElement>();
        if (!element) {
            element = Object()->AddComponent<LayoutElement>();
            element->SetFlexibleWidth(1);
            element->SetFlexibleHeight(1);
        }
        layoutElement = element;
    }
    // Anything lower than -1 is raised to -1, the value used here for no minimum; 0 and above pass
    // through.
    layoutElement->SetMinHeight(std::max(height, -1.0F));
}

float RequirementsPanel::Height() const {
    // Without an item there is nothing to measure, and -1 handed back as lastHeight means that no
    // height is held.
    return Object()->Item() ? float(Object()->Item()->height()) : -1;
}

// --- ObjectiveProgressPanel ---

void ObjectiveProgressPanel::Awake() {
    objectiveProgressButton->OnClick.Add(this, &ObjectiveProgressPanel::OnPressed);
}

void ObjectiveProgressPanel::Configure(const QString& progressMessage, Progress progress, bool claimable,
                                       const JourneyModel& journeyModel) {
    // Kept as a member because OnPressed reads it later to choose the event.
    restartable = journeyModel.JourneyRestartable();
    const bool completed = journeyModel.IsCompleted();
    // The button needs something to restart or claim, a journey that isn't completed, and a status
    // other than InComplete. If any of these is lacking, the button root is hidden.
    const bool button =
        (restartable || claimable) && !completed && journeyModel.Status != JourneyStatus::InComplete;
    objectiveProgressButtonRoot->SetActive(button);
    // Each call hides the divider, so a caller that wants it must use ToggleDivider after
    // Configure.
    objectivesDividerObject.SetActive(false);
    // A completed journey shows neither meter nor button, and returning here leaves the text and
    // the button label as they were.
    if (completed) {
        objectiveProgressMeter->SetActive(false);
        return;
    }
    objectiveProgressText->SetText(progressMessage);
    // Meter and button take turns: one shows exactly when the other doesn't, and the meter is
    // updated only when visible.
    objectiveProgressMeter->SetActive(!button);
    if (!button) {
        objectiveProgressMeter->SetProgress(progress.completed, progress.required);
    }
    objectiveProgressButton->SetText(0, restartable ? "Campaigns/RESTART_CAMPAIGN" : "Common/Claim");
}

Ref<ButtonPresenter> ObjectiveProgressPanel::ObjectiveProgressClaimButton() const {
    return objectiveProgressButton.GetRef();
}

void ObjectiveProgressPanel::OnPressed() {
    // Restart wins when both apply, by the same flag that chose the label in Configure, so a press
    // does what the button says.
    if (restartable) {
        OnRestartAction.Raise();
    } else {
        OnClaimAction.Raise();
    }
}

} // namespace Vexlin::Campaigns
