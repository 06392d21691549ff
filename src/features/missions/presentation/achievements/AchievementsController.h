#pragma once

#include "engine/objects/Component.h"
#include "features/missions/data/Mission.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin {
class AutoScrollCell;
class AutoScrollView;
class LoadingScreenController;
class SnapScrollCell;
class SnapScrollView;
} // namespace Vexlin

namespace Vexlin::Missions {

/// What the medal detail shows: the rows of the medal list, in their order, from the one tapped.
struct AchievementDetailInitializationData {
    QList<MissionPtr> collectibleList;
    int startIndex = 0;
};

/// The medals: the permanent missions as rows of progress, the nearest to done last, each opening the
/// detail at its own page.
class AchievementsController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The rows are the set over and over, so that the list can be tried at length.
    static constexpr int Repetitions = 10;

    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}
    void OnAchivementsReceived(MissionsPtr missions);
    void OnViewAchievement(int index);
    const QList<MissionPtr>& OrderedAchievements() const { return orderedAchievements; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleCellAdded(const Ref<AutoScrollCell>& cell, int index);

    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(AutoScrollView, achievementList);

    QList<MissionPtr> orderedAchievements;
};

/// The medals one page at a time, from the one tapped, wrapping round when there is more than one.
class AchievementDetailController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

private:
    void OnItemAdded(const Ref<SnapScrollCell>& cell, int index);

    AUTHORED_REQUIRED(SnapScrollView, scrollView);

    QList<MissionPtr> achievements;
};

} // namespace Vexlin::Missions
