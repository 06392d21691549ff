#pragma once

#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/events/OwnedCallback.h"
#include "engine/rendering/Texture.h"
#include "engine/tasks/Routine.h"

namespace Vexlin {

class Animator;
class ButtonPresenter;
class Canvas;
class LoadingBar;
class RawImage;
class TextItem;

/// The screen that shows while the app starts: its loading bar, and the prompt, progress and failure of the
/// content download.
class SplashScreenController : public MonoBehaviourSingleton<SplashScreenController> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class UIState { Default, DownloadPrepare, DownloadPrompt, DownloadError, Downloading };

    /// Takes over the boot image's picture, unless the splash has one of its own.
    void Init(float percentage, const TexturePtr& splashScreenTexture);
    void Hide();

    /// While a transition comes over the splash, the run's first screen can be made: until the window is
    /// covered, the screens are not drawn, and only the splash shows under the transition. Answers whether it
    /// is so; a splash that is hidden, or no transition that is coming, leaves it.
    static bool CoverScreensUntilCovered();

    UIState Status() const { return status.value_or(UIState::Default); }
    void SetStatus(UIState state, qint64 totalBytes = 0);

    /// From 0 to 100.
    void SetProgress(float percentage);
    /// From 0 to 1.
    void IncrementDownloadingBar(float fraction, qint64 totalBytes);

    // The back key presses the button too.
    void ShowDownloadConfirmation(const OwnedCallback<>& buttonAction, qint64 size);
    void ShowRetryConfirmation(const OwnedCallback<>& buttonAction);

protected:
    void Awake() override;
    void Update() override;

private:
    Routine DrawScreensOnceCovered();
    void ShowWidgets(UIState state);
    void SetButtonAction(const OwnedCallback<>& action);
    void OnConfirmed();
    bool BackButtonAction();

    /// The parent's canvas when it is not set.
    AUTHORED_EXPECTED(Canvas, canvas);
    AUTHORED_REF(RawImage, splashScreenImage);
    /// Its parameter "progress" follows the bar, by at most `transitionSpeed` a second.
    AUTHORED_REF(Animator, animator);
    AUTHORED(float, transitionSpeed, 0.5F);

    AUTHORED_REF(LoadingBar, loadingBar);
    AUTHORED_REF(LoadingBar, downloadingBar);
    AUTHORED_REF(TextItem, downloadErrorText);
    AUTHORED_REF(TextItem, dowloadPromptText);
    AUTHORED_REF(SceneObject, downloadDarken);
    AUTHORED_REF(ButtonPresenter, confirmationButton);
    AUTHORED(QString, hyperlinkTemplate, "<#01CFFF><u>{0}</u></color>");
    AUTHORED_LIST(SceneObject, gameObjectsToHideOnDownloading);
    AUTHORED_LIST(SceneObject, gameObjectsToShowOnMessage);

    float animationProgress = 0;
    float completionPercent = 0;
    std::optional<UIState> status;
    OwnedCallback<> confirmAction;
    Routine coverOfScreens;
};

} // namespace Vexlin
