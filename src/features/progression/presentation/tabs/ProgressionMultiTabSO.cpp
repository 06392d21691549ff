/*
 * Turns the user's seasons into the tab bar's data in stages. GetData fetches the seasons and
 * takes the deeplink id, PlanTabs orders the tabs and picks the selected index, and TabTemplates
 * gives them their prefabs from the authored definitions. The season travels boxed in dataBlob; an
 * empty blob marks the tab without a season. Keys are compared as enum names, so a definition is
 * found through its myKey.
 */
#include "features/progression/presentation/tabs/ProgressionMultiTabSO.h"

#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/text/EnumNames.h"
#include "features/progression/business/ProgressionManager.h"

namespace Vexlin::Progression {

void ProgressionTabDefinition::Validate() {
    SetKey(EnumName(myKey));
}

bool ProgressionTabDefinition::EqualsKey(const QString& passedKey) const {
    return EnumName(myKey) == passedKey;
}

TabDefinition ProgressionTabDefinition::Definition() const {
    return TabDefinition{.tabButtonPrefab = tabButtonPrefab,
                         .tabViewPrefab = tabViewPrefab,
                         .hideIfEmpty = hideIfEmpty,
                         .interactiveIfEmpty = interactiveIfEmpty};
}

ProgressionMultiTabSO::Plan
ProgressionMultiTabSO::PlanTabs(const std::optional<QList<ProgressionModelPtr>>& seasons,
                                QString deeplinkId) {
    Plan plan;
    if (!seasons || seasons->isEmpty()) {
        plan.tabs.append({KeyDefinitions::Active, I2Loc::Get("NavMenu/SEASON"), nullptr});
        return plan;
    }
    if (!deeplinkId.isEmpty() &&
        std::ranges::none_of(*seasons, [&deeplinkId](const ProgressionModelPtr& season) {
            return season && season->ProgressionDefinitionId() == deeplinkId;
        })) {
        // An unknown id would match no tab below; cleared, it lets the current season be selected.
        deeplinkId.clear();
    }
    // Ended seasons first, each group in the server's order.
    for (const bool ended : {true, false}) {
        for (const ProgressionModelPtr& season : *seasons) {
            if (season && season->IsEndedSeason() == ended) {
                plan.tabs.append({ended ? KeyDefinitions::Ended : KeyDefinitions::Active,
                                  season->ProgressionTitle(), season});
            }
        }
    }
    for (qsizetype i = 0; i < plan.tabs.size(); ++i) {
        // The loop above adds non-null seasons only, so season can be dereferenced. Seasons A
        // (running, current), B (ended) and C (running) give the tabs B, A, C and index 1; a
        // deeplink to C gives 2. The last match wins, and without a match the index stays 0.
        const ProgressionModel& season = *plan.tabs[i].season;
        if (deeplinkId.isEmpty() ? season.IsCurrent() : season.ProgressionDefinitionId() == deeplinkId) {
            plan.selectedIndex = static_cast<int>(i);
        }
    }
    return plan;
}

Task<TabBaseScriptableObject::Data> ProgressionMultiTabSO::GetData() {
    const auto manager = ProgressionManager::Instance();
    std::optional<QList<ProgressionModelPtr>> seasons;
    QString deeplinkId;
    // A missing manager leaves seasons unset, which PlanTabs answers with its one placeholder tab.
    if (manager) {
        seasons = co_await manager->GetProgressionHubData();
        // The id selects a season once.
        deeplinkId = manager->ProgressionDeeplinkId;
        manager->ProgressionDeeplinkId.clear();
    }
    co_return TabTemplates(PlanTabs(seasons, deeplinkId));
}

TabBaseScriptableObject::Data ProgressionMultiTabSO::TabTemplates(const Plan& plan) const {
    QList<TabTemplate> templates;
    int selectedIndex = 0;
    for (qsizetype i = 0; i < plan.tabs.size(); ++i) {
        const PlannedTab& planned = plan.tabs[i];
        const QString key = EnumName(planned.key);
        const std::optional<TabDefinition> definition = GetTabDefinition(key);
        if (!definition) {
            VELog::LogError(objectName() + " has no tab definition for " + key);
            continue;
        }
        // Tabs left out before the chosen one move it forward.
        if (i <= plan.selectedIndex) {
            // With planned tabs Ended, Active, Active, index 2 and no Ended definition, the second
            // sets 0 and the third 1.
            selectedIndex = static_cast<int>(templates.size());
        }
        // The tab without a season must stay, whatever its definition says, or the bar could end
        // up empty.
        templates.append(TabTemplate{.hideIfEmpty = planned.season ? definition->hideIfEmpty : false,
                                     .buttonText = planned.buttonText,
                                     .tabButton = definition->tabButtonPrefab,
                                     .tabView = definition->tabViewPrefab,
                                     .dataBlob = planned.season ? Value::Box(planned.season) : Value()});
    }
    return Data{.templates = templates, .selectedIndex = selectedIndex};
}

std::optional<TabDefinition> ProgressionMultiTabSO::GetTabDefinition(const QString& key) const {
    if (key.isEmpty()) {
        return std::nullopt;
    }
    for (const Ref<ProgressionTabDefinition>& definition : definitions) {
        if (definition) {
            // The key is renewed from myKey at each lookup; the first definition that matches
            // wins.
            definition->Validate();
            if (definition->EqualsKey(key)) {
                return definition->Definition();
            }
        }
    }
    return std::nullopt;
}

} // namespace Vexlin::Progression
