#pragma once

#include "core/config/FeatureState.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Routine.h"
#include "engine/text/DateTime.h"
#include "features/home/presentation/modules/ClaimableModuleBase.h"
#include "ui/design/tokens/TokenData.h"

#include <map>
#include <optional>

namespace Vexlin {
class ButtonPresenter;
class Canvas;
} // namespace Vexlin

namespace Vexlin::Home {

/// A module that shows a row of buttons, one per kind of thing the user can act on, each with its title, a
/// count (a number, "3+", or a countdown) and an icon. It fetches every count at once when it is created,
/// when its screen comes back and when asked, and it runs the whole free mystery-box cycle of a row. The
/// kinds are the values 0, 1, 2... of the concrete row's enumeration.
///
/// A row that lies off screen as its counts come makes no new button until the screen scrolls it within
/// reach, or something looks for items wherever they lie (`OffScreenContent`); its counts, the buttons it
/// has and its empty notice follow every pass at once. A screen's first appearance costs only what it shows.
class RewardModuleBase : public ClaimableModuleBase {
    Q_OBJECT

public:
    static constexpr auto AllowDetailsMysteryBoxKey = "AllowDetailsMysteryBox";

    /// What one kind's button shows and does.
    struct ButtonData {
        static constexpr int MAX_COUNT = 3;

        ButtonData(std::optional<IconTokenData> icon, QString titleTerm, QString countKey,
                   QStringList features, QString analyticsEvent, OwnedCallback<> onClick)
            : OnClick(std::move(onClick)), IconData(std::move(icon)), TitleTerm(std::move(titleTerm)),
              AnalyticsEvent(std::move(analyticsEvent)), countLocalizationKey(std::move(countKey)),
              featureNames(std::move(features)) {}

        /// The least available state of its features.
        FeatureState GetFeatureState() const;
        /// The count key's plural form for `quantity`, with 3+ above three.
        QString GetCountText(int quantity) const;

        OwnedCallback<> OnClick;
        std::optional<IconTokenData> IconData;
        QString TitleTerm;
        QString AnalyticsEvent;
        QString countLocalizationKey;
        QStringList featureNames;
    };

    explicit RewardModuleBase(QObject* parent = nullptr) : ClaimableModuleBase(parent) {}

    bool IsHidden() const override { return false; }

    /// Hidden, the row fetches nothing and its next showing counts as its screen coming back.
    void SetHidden(bool value);
    /// Lets the loading overlay show while a pass runs, or keeps it down.
    void SetLoadingScreenEnabled(bool enabled);

    void OnArcade();
    void OnMysteryBox(int mysteryBoxType);

    /// Starts a fetch pass for the kinds given, or for all when none is.
    virtual void FetchAsync(QList<int> types = {});

    bool IsLoading() const { return loading; }
    std::optional<int> Count(int type) const;
    Ref<ButtonPresenter> ButtonOf(int type) const;

protected:
    /// The number of values of the row's enumeration.
    virtual int TypeCount() const = 0;
    virtual void OnCanvasBecomeVisible(bool featureStateChanged) = 0;
    virtual void InitButton(int type, int count) = 0;
    /// Sends the button's event; after its action ran.
    virtual void OnButtonClick(const ButtonData& definition, int type);
    /// One task per count source to fetch; each stores its own count when it has one.
    virtual QList<Task<>> CreateTasks(CancellationToken ct, const QList<int>& types) = 0;
    virtual Task<> ShowMysteryBoxDetails();
    /// The class name in log lines.
    virtual QString RowName() const = 0;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Makes the kind's button once, and shows its count. While the row's updates lie off screen, a kind
    /// without a button gets none yet, and is updated again as the row comes within reach.
    Ref<ButtonPresenter> CreateButton(const ButtonData& definition, int type, int count);
    /// Runs `InitButton` for each kind given with its count, then `OnButtonsUpdated`.
    void UpdateButtons(const QList<int>& types);
    void OrderButtons();
    void OnButtonsUpdated();
    void DestroyButton(int type);
    void DestroyButtons();
    Task<> FetchMysteryBoxAsync(int mysteryBoxType, CancellationToken ct);
    void OnMysteryBoxUpdated(int mysteryBoxType, DateTime nextClaimableTime, bool refreshButton);
    void StartMysteryBoxTimer(int mysteryBoxType, DateTime nextClaimableTime);
    void SetLoading(bool value);
    const ButtonData* Definition(int type) const;
    static bool AllowsMysteryBoxDetails();

    std::map<int, ButtonData> buttonDefinitions;
    std::map<int, Ref<ButtonPresenter>> buttons;
    std::map<int, int> activityCounts;
    std::map<int, TimeSpan> activityTimeSpans;
    std::optional<CancellationSource> cts;
    QList<int> allTypes;
    bool canvasVisible = false;
    bool hidden = false;
    bool loading = false;
    bool loadingEnabled = true;

private:
    Task<> RunPass(QList<int> types);
    Routine MysteryBoxCountdown(int mysteryBoxType, DateTime nextClaimableTime);
    Task<> ClaimMysteryBox(int mysteryBoxType);
    /// `UpdateButtons`, holding back the buttons not made yet or not.
    void UpdateButtons(const QList<int>& types, bool holdBack);
    /// Makes the buttons that waited while the row lay off screen.
    void MakeHeldBackButtons();
    Routine MakeHeldBackButtonsLater();

    AUTHORED_REF(Canvas, canvas);
    /// One button, copied beside `buttonParent`'s other children.
    AUTHORED_TEMPLATE(buttonTemplate);
    AUTHORED_REF(SceneObject, buttonParent);

    Routine countdown;
    bool passCutShort = false;
    /// True while an update of the buttons runs with the row off screen.
    bool holdingBack = false;
    /// The kinds whose buttons wait for the row to come within reach.
    QList<int> heldBack;
    Routine heldBackMaking;
};

} // namespace Vexlin::Home
