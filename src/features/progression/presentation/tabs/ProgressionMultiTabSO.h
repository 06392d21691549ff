#pragma once

#include "engine/objects/Authored.h"
#include "features/progression/business/ProgressionModel.h"
#include "ui/navigation/tabs/TabDefinitions.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin::Progression {

/// How the tabs of one kind of season look: the tab button, the tab's view and whether it stays when empty.
class ProgressionTabDefinition : public QObject, public TabDefinitionWrapper {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class KeyDefinitions { Active = 0, Ended = 1 };
    Q_ENUM(KeyDefinitions)

    using QObject::QObject;

    /// The key becomes the name of `myKey`.
    void Validate();
    /// Exactly the name of `myKey`.
    bool EqualsKey(const QString& passedKey) const;
    /// The authored looks, as the tab bar takes them.
    TabDefinition Definition() const;

    AUTHORED(KeyDefinitions, myKey, KeyDefinitions::Active);
    AUTHORED_TEMPLATE(tabButtonPrefab);
    AUTHORED_TEMPLATE(tabViewPrefab);
    AUTHORED(bool, hideIfEmpty, false);
    AUTHORED(bool, interactiveIfEmpty, true);
};

/// The tabs of the seasons screen, made from the user's seasons when the screen is built: one for each
/// ended season whose rewards can still be claimed, then one for each running season, the one asked for or
/// else the current one selected. Without seasons, one empty tab.
class ProgressionMultiTabSO : public TabBaseScriptableObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using KeyDefinitions = ProgressionTabDefinition::KeyDefinitions;

    /// One tab as the asset plans it, before it takes its looks.
    struct PlannedTab {
        KeyDefinitions key = KeyDefinitions::Active;
        QString buttonText;
        ProgressionModelPtr season;
    };
    struct Plan {
        QList<PlannedTab> tabs;
        int selectedIndex = 0;
    };

    /// The tabs for `seasons` (none or empty: the one tab without a season), with `deeplinkId` naming the
    /// season to select; an id that names no season is dropped.
    static Plan PlanTabs(const std::optional<QList<ProgressionModelPtr>>& seasons, QString deeplinkId);

    /// The tab bar's templates for `plan`; a tab whose kind has no definition is left out, and the chosen
    /// one, or else the one before it, stays chosen.
    Data TabTemplates(const Plan& plan) const;

    Task<Data> GetData() override;
    /// None for an empty key, or for a key without a definition.
    std::optional<TabDefinition> GetTabDefinition(const QString& key) const override;

private:
    AUTHORED_LIST(ProgressionTabDefinition, definitions);
};

} // namespace Vexlin::Progression
