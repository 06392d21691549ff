#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/rendering/Texture.h"
#include "engine/tasks/Cancellation.h"
#include "features/redemption/business/RedemptionThemes.h"
#include "ui/directors/DirectorSetSequence.h"
#include "ui/directors/DirectorTimelineEvent.h"
#include "ui/fields/PropertyField.h"
#include "ui/sequences/SequenceAction.h"

namespace Vexlin {
class Renderer;
class TextItem;
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::Redemption {

using ThemeDataPtr = std::shared_ptr<const ThemeData>;

/// The theme a celebration is framed in; its key picks the authored look, its outro how the frame closes.
class ThemeCelebrationSequenceData : public DirectorSetSequenceData {
public:
    explicit ThemeCelebrationSequenceData(ThemeDataPtr theme);

    const ThemeDataPtr Theme;
};

/// A view of a theme's look that shows the theme's own values; it is given the theme before the intro.
class ThemeCelebrationView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// True when it shows the theme. This base waits one frame.
    virtual Task<bool> Init(ThemeDataPtr data, CancellationToken token);
};

/// A campaign tier's frame: the tier before and the tier reached, and the tier's picture.
class CampaignCelebrationView : public ThemeCelebrationView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ThemeCelebrationView::ThemeCelebrationView;

    Task<bool> Init(ThemeDataPtr data, CancellationToken token) override;

protected:
    void OnDestroy() override { ReleaseTexture(); }

private:
    void ReleaseTexture();

    AUTHORED_REF(TextItem, previousTierText);
    AUTHORED_REF(TextItem, currentTierText);
    AUTHORED_REF(TextureFetchAsync, textureFetch);
    AUTHORED_REF(Renderer, meshRenderer);

    /// The picture shown, and the address it was fetched under.
    TexturePtr shownTexture;
    QString url;
    CancellationSource pictureFetch;
};

/// The themed frame around a celebration: the background and camera come in, the theme's intro plays, the
/// driver may replay a "next" beat between parts, and the theme's outro closes it. The driver calls
/// `PlayTheme`, `PlayNext` and `EndTheme`, and may pass taps on as `Skip`.
class ThemeCelebrationSequence : public DirectorSetSequence {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class SequenceState { None = 0, Init = 1, Intro = 2, Next = 3, End = 4, Exit = 5 };

    static constexpr auto THEME_GROUP = "Theme";
    static constexpr auto THEME_INTRO = "Intro";
    static constexpr auto THEME_NEXT = "Next";
    static constexpr auto BG_OPEN_KEY = "BGOpen";
    static constexpr auto BG_CLOSE_KEY = "BGClose";
    static constexpr auto CAMERA_IN_KEY = "CamIn";
    static constexpr auto CAMERA_OUT_KEY = "CamOut";
    static constexpr auto THEME_FORCEINTRO_ENDING_KEY = "ForceIntroEnd";

    static QStringList BackgroundKeys() { return {BG_OPEN_KEY, BG_CLOSE_KEY}; }
    static QStringList CameraKeys() { return {CAMERA_IN_KEY, CAMERA_OUT_KEY}; }

    using DirectorSetSequence::DirectorSetSequence;

    /// Keeps the data only when it is a `ThemeCelebrationSequenceData`.
    void Init(const DirectorSetSequenceData& data, OwnedCallback<> completeCb,
              OwnedCallback<> iterateCb) override;
    void Reset() override;
    void Play() override;
    /// `completeCb` runs when the intro is over: at its "ForceIntroEnd" event, at its end or at a tap.
    void PlayTheme(OwnedCallback<> completeCb);
    void PlayNext();
    /// Plays the outro; `completeCb` runs after the sequence has completed. Ignored once ending.
    void EndTheme(OwnedCallback<> completeCb);
    void Skip() override;
    void SkipIntro();
    void EndSequence(OwnedCallback<> endCb);

    SequenceState State() const { return state; }
    /// "Intro", "Next" and the theme's outro.
    QStringList ThemeKeys() const;

protected:
    void ViewAdded(const Ref<SceneObject>& view, const QString& groupKey, const QString& setKey) override;

private:
    void EnterState(SequenceState next);
    Task<> WaitForViews(CancellationToken token);
    QString OutroKey() const;

    SequenceState state = SequenceState::None;
    std::shared_ptr<const ThemeCelebrationSequenceData> themeData;
    OwnedCallback<> OutroThemeCb;
    OwnedCallback<> IntroThemeCb;
    QList<Task<bool>> viewTasks;
    CancellationSource cancellationToken;
    Task<> waitingForViews;
};

/// Frames a step in a theme: plays the theme's intro, then the step, with the theme's "next" beat at each
/// `playNext`, then the outro. Without a theme it plays the step alone.
class SequenceActionThemeCelebration : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceAction::SequenceAction;

    void SetTheme(ThemeDataPtr value) { theme = std::move(value); }
    const ThemeDataPtr& Theme() const { return theme; }
    Q_INVOKABLE void playNext();

    bool Iterate() override;
    void Cleanup() override;

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    enum class Phase { Idle, Intro, Content, Outro };

    AUTHORED_REQUIRED(ThemeCelebrationSequence, sequence);
    AUTHORED_REQUIRED(SequenceAction, content);

    ThemeDataPtr theme;
    Phase phase = Phase::Idle;
};

/// Turns a flow's theme into the theme of its frame: `ThemeCelebrationPropertyField { key: "Theme"; step:
/// frame }`.
class ThemeCelebrationPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

private:
    AUTHORED_REQUIRED(SequenceActionThemeCelebration, step);
};

} // namespace Vexlin::Redemption
