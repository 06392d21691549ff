#pragma once

#include "engine/tasks/Routine.h"
#include "features/trophies/business/TrophyModel.h"
#include "ui/directors/DirectorSetSequence.h"
#include "ui/directors/DirectorTimelineEvent.h"
#include "ui/loading/LoadingGuard.h"

#include <QHash>

namespace Vexlin {
class TextItem;
} // namespace Vexlin

namespace Vexlin::Trophies {
class TrophyController;
} // namespace Vexlin::Trophies

namespace Vexlin::Redemption {

/// The trophies a claim awarded, in the order they are shown, and the look to show them in.
class TrophyCelebrationData : public DirectorSetSequenceData {
public:
    TrophyCelebrationData(QList<Trophies::TrophyModelPtr> trophies, const QString& theme);

    bool HasTrophies() const { return !Trophies.isEmpty(); }

    const QList<Trophies::TrophyModelPtr> Trophies;
};

/// Where the trophy on show is placed.
class TrophyCelebrationRig : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Ref<SceneObject> AttachPoint() const { return attachPoint; }
    /// The trophy takes the attach point's place.
    void Attach(const Ref<SceneObject>& trophy) const;

private:
    AUTHORED_REF(SceneObject, attachPoint);
};

/// The panel that names the trophy on show.
class TrophyCelebrationInfoView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetTitle(const QString& text);

private:
    AUTHORED_REQUIRED(TextItem, title);
};

/// Presents the trophies a claim awarded, one after another: each is made at the start so that it loads
/// while the ones before it are on show, comes in on the rig once loaded, followed by its name; a tap sends
/// it away and brings the next.
class TrophyCelebrationSequence : public DirectorSetSequence {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class SequenceState {
        None = 0,
        Init = 1,
        SetupTrophy = 2,
        OpenTrophy = 3,
        CloseTrophy = 4,
        Exit = 5
    };

    static constexpr auto TROPHY_GROUP_KEY = "Trophy";
    static constexpr auto CAMERA_IN_KEY = "CamIn";
    static constexpr auto CAMERA_OUT_KEY = "CamOut";
    static constexpr auto BG_OPEN_KEY = "BGOpen";
    static constexpr auto BG_CLOSE_KEY = "BGClose";
    static constexpr auto TROPHY_SHOW_KEY = "TrophyShow";
    static constexpr auto TROPHY_HIDE_KEY = "TrophyHide";
    static constexpr auto INFO_SHOW_KEY = "InfoShow";
    static constexpr auto INFO_HIDE_KEY = "InfoHide";
    static constexpr auto TROPHY_SHOWN_EVENT_KEY = "TrophyShown";

    static QStringList TrophyKeys() { return {TROPHY_SHOW_KEY, TROPHY_HIDE_KEY}; }
    static QStringList InfoKeys() { return {INFO_SHOW_KEY, INFO_HIDE_KEY}; }

    using DirectorSetSequence::DirectorSetSequence;

    /// Keeps the data only when it is a `TrophyCelebrationData`.
    void Init(const DirectorSetSequenceData& data, OwnedCallback<> completeCb,
              OwnedCallback<> iterateCb) override;
    void Reset() override;
    void Play() override;
    /// The user's tap: finishes a trophy's entrance, sends a shown trophy away, or brings the next at once.
    void Skip() override;

    SequenceState State() const { return state; }
    int TrophyIndex() const { return trophyIndex; }
    Ref<Trophies::TrophyController> CurrentTrophy() const;
    int StoredTrophyCount() const { return int(trophies.size()); }

protected:
    void ViewAdded(const Ref<SceneObject>& view, const QString& groupKey, const QString& setKey) override;

private:
    void EnterState(SequenceState next);
    void CreateTrophies();
    void SetupTrophy();
    void OpenTrophy();
    void CloseTrophy();
    void OnClosingTimelineDone();
    void ShowInfo();
    /// Brings the name in once the shown moment of the entrance is reached.
    DirectorTimelineEventCallback ShownCallback();
    Routine WaitForTrophy();
    void StopWaitForTrophy();
    void DestroyTrophy(const QString& id);
    QString TrophyIdAt(int index) const;

    SequenceState state = SequenceState::None;
    int trophyIndex = 0;
    int closeCount = 0;
    Routine waitForTrophy;
    bool waitingForTrophy = false;
    LoadingGuard waitLoading;
    std::shared_ptr<const TrophyCelebrationData> trophyData;
    Ref<TrophyCelebrationRig> rig;
    Ref<TrophyCelebrationInfoView> infoView;
    QHash<QString, Ref<Trophies::TrophyController>> trophies;
};

} // namespace Vexlin::Redemption
