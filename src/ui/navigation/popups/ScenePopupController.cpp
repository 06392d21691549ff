/*
 * Runs a stack of scene pages inside one floating tray. Show hides the top page, sets up the
 * header and tray through Init, takes a container, appends it to the stack and loads the scene
 * into it. The back button and a page that completes both lead to OnContainerCompletedAsync, which
 * brings back the page below or closes the tray. ReleaseContainer takes a finished page off the
 * stack, recycles its container and reports to its OnComplete. Since the stack can change during
 * an await, code that resumes works on copies or looks its page up again.
 */
#include "ui/navigation/popups/ScenePopupController.h"

#include "engine/controls/ScrollRect.h"
#include "engine/geometry/Canvas.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/layout/container/LayoutContainer.h"
#include "ui/layout/hosting/SceneContainer.h"
#include "ui/layout/panels/LayoutTemplatePanel.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/popups/comments/VirtualKeyboardResponsivePopup.h"

namespace Vexlin {
namespace {

bool IsCancelled(const std::optional<CancellationToken>& token) {
    return token && token->IsCancelled();
}

CancellationToken TokenOf(const ScenePopupData& data) {
    return data.CancellationToken.value_or(CancellationToken());
}

} // namespace

void ScenePopupController::Awake() {
    FloatingPopupControllerBase::Awake();
    backButton->OnClick.Add(this, [this] { NavigateBack(); });
    if (closeButton) {
        closeButton->OnClick.Add(this, [this] { Close(); });
    }
    // Applied once by hand, because the subscription below only brings later changes.
    OnBackEnabled(BackButtonManager::IsBackEnabled());
    BackButtonManager::BackEnabled.Add(this, &ScenePopupController::OnBackEnabled);
}

void ScenePopupController::OnDestroy() {
    // The pages are dropped directly and not through ReleaseContainer, so their OnComplete is not
    // called from here.
    pages.clear();
    FloatingPopupControllerBase::OnDestroy();
}

void ScenePopupController::OnBackEnabled(bool enabled) {
    SetInteractionEnabled(enabled);
    interactionBlocker->SetActive(!enabled);
}

void ScenePopupController::LateUpdate() {
    // The screen that the popup belongs to has been unloaded under it.
    if (watchesLayoutScene && !currentLayoutScene) {
        // The flag tells a screen that has gone from one that was never recorded, as the reference
        // is null in both cases. Clearing it first keeps Hide from being called again on the next
        // frame.
        watchesLayoutScene = false;
        Hide();
        return;
    }
    FitToPage();
}

// Called on every frame, but it acts once per page: it waits until the tray is neither maximized
// nor more than half a unit away from its initial margin, and until the content has a height.
void ScenePopupController::FitToPage() {
    const Ref<FloatingPopupController> tray = Controller();
    if (pages.isEmpty() || pages.last().fitted || !tray || tray->IsMaximized() ||
        std::abs(tray->Margin() - static_cast<float>(tray->InitMargin())) > 0.5F) {
        return;
    }
    const Ref<SceneContainer> container = pages.last().container;
    const Ref<ScrollRect> scroll = container ? container->GetComponentInChildren<ScrollRect>() : nullptr;
    if (!scroll || !scroll->Content()) {
        pages.last().fitted = static_cast<bool>(container);
        return;
    }
    const float content = scroll->Content()->Height();
    const float visible = scroll->GetRectTransform()->Height();
    if (content <= 0 || visible <= 0) {
        // Not laid out yet.
        return;
    }
    pages.last().fitted = true;
    // Kept before the first SetInitMargin below overwrites the tray's value; otherwise a later
    // page would be measured against the height chosen for an earlier one.
    if (!restingMargin) {
        restingMargin = tray->InitMargin();
    }
    // A page that fits the raised tray rests at its own height, never below the tray's header; a longer one
    // rests where the tray was made to, and scrolls.
    const float needed = tray->Margin() + visible - content;
    // A larger margin means a lower tray. Take a margin of 300, a visible height of 500, MaxMargin
    // 100, a resting margin of 300 and ClosedHeight 700. Content of 350 needs 300 + 500 - 350 =
    // 450, and the tray rests there. Content of 50 needs 750 and is held at 700. Content of 900
    // needs -100, which is under 100, so the tray goes back to 300 and the page scrolls.
    const float fitted =
        needed < static_cast<float>(tray->MaxMargin())
            ? static_cast<float>(*restingMargin)
            : std::min(needed, std::max(tray->ClosedHeight(), static_cast<float>(*restingMargin)));
    if (std::abs(fitted - tray->Margin()) < 1) {
        return;
    }
    tray->SetInitMargin(static_cast<int>(fitted));
    SwitchPopup(false);
}

// Showing pages

Task<bool> ScenePopupController::Show(ScenePopupData data, LayoutTemplateDataPtr layoutTemplateData) {
    const LayoutTemplateMiddleSectionPtr middle =
        layoutTemplateData ? layoutTemplateData->middleSection : nullptr;
    // The tests run from left to right, so neither first() is reached on an empty list. A layout
    // that lacks one of these parts ends false before the stack or the tray is touched.
    if (!middle || middle->initializationData.isEmpty() || middle->initializationData.first().isEmpty() ||
        !middle->initializationData.first().first().url) {
        co_return false;
    }
    const LayoutTemplateMiddleSection::InitializationData entry = middle->initializationData.first().first();
    co_return co_await Show(std::move(data), entry.url->Scene(), entry.url->OriginalUrl(),
                            entry.initializationData);
}

Task<bool> ScenePopupController::Show(ScenePopupData data, QString sceneName, QString url,
                                      Value initializationData) {
    // A copy of the covered page's data, so the pointer given to Init does not depend on the stack
    // staying as it is.
    const std::optional<ScenePopupData> last =
        pages.isEmpty() ? std::nullopt : std::optional(pages.last().data);
    // Not awaited, so the old page leaves while the new one comes in. It has to precede the
    // append, since it hides whichever page is last, and Init, which records the watched screen
    // that it clears.
    HideCurrentContainerAsync(last ? last->ForwardOutAnimationName : QString(), data.ClearNavigationStack,
                              TokenOf(data));
    const Ref<RectTransform> target = Init(&data, last ? &*last : nullptr, true);
    // The new page is not on the stack yet, so an empty stack here means that it will be the first
    // and has nothing to go back to.
    backButtonRoot->SetActive(data.ShowBackButton && !pages.isEmpty());
    if (pages.isEmpty()) {
        ShowInternal(data, data.OpenTransitionOverrideTime);
    } else if (!data.KeepActivePopupSettings) {
        // A later page gives the tray its own settings, unless it asks to keep those of the page
        // it covers.
        Switch(data, true, false, data.OpenTransitionOverrideTime);
    }
    if (!containerTemplate) {
        co_return false;
    }
    const Ref<SceneContainer> container = TakeContainer();
    // Subscribed and appended before the load is awaited, so a completion that arrives during the
    // load finds its page on the stack.
    container->Completed.Add(this, &ScenePopupController::OnContainerCompleted);
    const bool isFirst = pages.isEmpty();
    pages.append({container, data, GetWasMaximized(data)});
    // The first page gets no animation name of its own, as the tray is opened along with it.
    const bool loaded = co_await container->LoadScene(
        sceneName, url, isFirst ? QString() : data.ForwardInAnimationName, initializationData,
        meshContentRoot, target, data.ShowBottomIndent && !data.ShowCloseButton, TokenOf(data));
    // The page is searched for by its container, because the stack may have changed during the
    // load; one released in the meantime is not found, and nothing is marked.
    if (!loaded) {
        // Its caller hears that it failed, not that it completed.
        if (Page* const page = Find(container)) {
            page->failedToLoad = true;
        }
    }
    co_return loaded;
}

Ref<SceneContainer> ScenePopupController::TakeContainer() {
    const Ref<QObject> parent =
        uiContentLayoutElement ? Ref<QObject>(uiContentLayoutElement->Object()) : Ref<QObject>(Object());
    // The container freed last is tried first, and references that have become null are dropped on
    // the way: with a live container followed by a null one, the null is discarded and the live
    // one reused. A new one is made only when the list runs out.
    while (!freeContainers.isEmpty()) {
        const Ref<SceneContainer> reused = freeContainers.takeLast();
        if (reused) {
            reused->Object()->SetParent(parent);
            reused->Object()->SetActive(true);
            return reused;
        }
    }
    const Ref<SceneContainer> made = containerTemplate.Instantiate<SceneContainer>(parent);
    made->Object()->SetActive(true);
    return made;
}

// Finishing pages

Task<bool> ScenePopupController::NavigateBack() {
    if (pages.isEmpty()) {
        co_return false;
    }
    co_return co_await OnContainerCompletedAsync(pages.last().container);
}

Task<bool> ScenePopupController::OnContainerCompletedAsync(Ref<SceneContainer> container) {
    // With one page or none there is nothing to return to, whichever container has finished;
    // OnClosed releases what is still on the stack.
    if (pages.size() < 2) {
        co_return co_await Close();
    }
    const bool isTop = pages.last().container == container;
    if (!container || !container->Object()->IsActive() || !isTop) {
        // A page that is covered or inactive leaves without an animation. If B finishes in the
        // stack A, B, C, the stack becomes A, C and C stays in view.
        ReleaseContainer(container);
    } else if (pages.last().data.ClearNavigationStack) {
        // Showing this page reset the container below it, so there is no page to bring back.
        co_return co_await Close();
    } else {
        // Both are copies, as the stack may change during the await below.
        const Page top = pages.last();
        const Page below = pages[pages.size() - 2];
        // Not awaited, so the page below comes in while the top one goes out. A tray that is
        // maximized now stays so, even if the page below was left unmaximized.
        ShowBackContainerAsync(below.data, top.data, below.container, maximized || below.wasMaximized);
        co_await HideCurrentContainerAsync(top.data.BackOutAnimationName, false, {});
        // Released only after the hide has ended: the hide works on the last page, and releasing
        // resets and deactivates the container, which would cut the animation short.
        ReleaseContainer(container);
    }
    // The tray may have been closed during the await, which leaves no page to stand on.
    if (pages.isEmpty()) {
        co_return co_await Close();
    }
    co_return true;
}

// Takes the page off the stack before calling OnComplete, so the callback sees the stack without
// it and may show another page, even in the container just freed. A second call for the same
// container finds nothing and returns false, which keeps OnComplete to one call per page.
bool ScenePopupController::ReleaseContainer(const Ref<SceneContainer>& container) {
    const auto found = std::ranges::find(pages, container, &Page::container);
    if (found == pages.end()) {
        return false;
    }
    const Page page = *found;
    pages.erase(found);
    if (container) {
        // Show subscribes again when the container is reused; without this, one completion would
        // then be handled twice.
        container->Completed.RemoveAll(this);
        container->Reset();
        container->Object()->SetActive(false);
        freeContainers.append(container);
    }
    if (page.data.OnComplete) {
        if (page.failedToLoad) {
            page.data.OnComplete(false, GeneralResponseCode::UNKNOWN_ERROR, {});
        } else {
            page.data.OnComplete(true, GeneralResponseCode::SUCCESS, {});
        }
    }
    return true;
}

// The pointer leads into the list itself and holds only until the stack next changes.
ScenePopupController::Page* ScenePopupController::Find(const Ref<SceneContainer>& container) {
    const auto found = std::ranges::find(pages, container, &Page::container);
    return found == pages.end() ? nullptr : &*found;
}

Task<> ScenePopupController::ShowBackContainerAsync(ScenePopupData data, ScenePopupData lastData,
                                                    Ref<SceneContainer> container, bool forceMaximized) {
    Init(&data, &lastData, false);
    if (Page* const page = Find(container)) {
        // The tray may have been fitted to the page above, so this page has to be measured again.
        page->fitted = false;
    }
    backButtonRoot->SetActive(false);
    // If the leaving page kept the tray's settings, they are still the ones it found, and there is
    // nothing to restore.
    if (!lastData.KeepActivePopupSettings) {
        Switch(data, true, forceMaximized, 0);
    }
    co_await container->SetVisibleAsync(true, data.BackInAnimationName, TokenOf(data));
    // Init made the button inert for the transition; it is given back only if the show was not
    // cancelled.
    if (!IsCancelled(data.CancellationToken)) {
        backButton->SetInteractable(true);
    }
    // Asked after the await, when the page above may already have been released. The bottom page
    // gets no back button, even if its data asks for one.
    const bool isBottom = !pages.isEmpty() && pages.first().container == container;
    backButtonRoot->SetActive(data.ShowBackButton && !isBottom);
}

Task<> ScenePopupController::HideCurrentContainerAsync(QString animationName, bool unload,
                                                       CancellationToken token) {
    currentLayoutScene = nullptr;
    watchesLayoutScene = false;
    if (pages.isEmpty()) {
        co_return;
    }
    // Held before the await, because Show appends the new page while this one is still leaving;
    // reading the last page afterwards would reset the wrong container.
    const Ref<SceneContainer> top = pages.last().container;
    co_await top->SetVisibleAsync(false, animationName, token);
    if (unload && top) {
        top->Reset();
    }
}

Ref<RectTransform> ScenePopupController::Init(const ScenePopupData* data, const ScenePopupData* lastData,
                                              bool initialization) {
    closeButtonRoot->SetActive(data ? data->ShowCloseButton : true);
    backButton->SetInteractable(initialization);
    const QString title = data ? data->TitleText : QString();
    titleText->SetText(title);
    titleText->Object()->SetActive(!title.isEmpty());
    // Going forward, the new page decides, and the first one always applies its settings; going
    // back, the leaving page decides. If A has a MinHeight of 200 and B one of 400, B sets 400 and
    // going back sets 200 again. If B keeps the active settings, the height stays at 200 both
    // ways.
    const bool appliesSettings = initialization ? (!lastData || !data->KeepActivePopupSettings)
                                                : (lastData && !lastData->KeepActivePopupSettings);
    if (data && appliesSettings && uiContentLayoutElement) {
        uiContentLayoutElement->SetMinHeight(static_cast<float>(data->MinHeight));
    }
    const Ref<RectTransform> layoutContainer = GetCurrentLayoutContainer();
    currentLayoutScene = NavigationManager::GetCurrentLayoutScene();
    watchesLayoutScene = static_cast<bool>(currentLayoutScene);
    // A panel named by the page's data wins over the current screen's content area. With neither,
    // the template panel keeps the target it had.
    const Ref<RectTransform> target =
        data && data->TargetLayoutPanel ? data->TargetLayoutPanel : layoutContainer;
    if (target && floatingLayoutTemplatePanel) {
        floatingLayoutTemplatePanel->SetTarget(target);
    }
    return target;
}

// Prefers the child named "root" of the screen's middle container, in any letter case, and falls
// back to the screen's layout panel. Null when there is no current scene or neither is found.
Ref<RectTransform> ScenePopupController::GetCurrentLayoutContainer() {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    const QString scene = navigation ? navigation->CurrentSceneName() : QString();
    if (scene.isEmpty()) {
        return nullptr;
    }
    if (const Ref<LayoutContainer> container = NavigationManager::FindMiddleLayoutContainer(scene)) {
        Ref<SceneObject> root;
        for (const Ref<SceneObject>& child : container->Object()->Children()) {
            if (child->Name().compare("root", Qt::CaseInsensitive) == 0) {
                // The loop does not stop at a match, so the last of several such children is
                // taken.
                root = child;
            }
        }
        if (root) {
            return RectTransform::Of(root);
        }
    }
    const Ref<LayoutPanel> panel = NavigationManager::FindSceneLayoutPanel(scene);
    return panel ? RectTransform::Of(panel->Object()) : nullptr;
}

// The tray

void ScenePopupController::SetVisible(bool visible) {
    // Only the canvas and the hosted scenes are switched, for covered pages too. The stack is left
    // alone, so the same pages are there when the popup becomes visible again.
    canvas->SetCanvasEnabled(visible);
    for (const Page& page : pages) {
        if (page.container) {
            page.container->SetHostedActive(visible);
        }
    }
}

void ScenePopupController::OnKeyboardSelected(bool isSelected) {
    virtualKeyboardResponsivePopup->OnKeyboardSelected(isSelected);
}

void ScenePopupController::OnClosed() {
    // Each release changes the stack.
    for (const Page& page : QList<Page>(pages)) {
        // Goes from the bottom page up, so the OnComplete calls come in the order in which the
        // pages were shown.
        ReleaseContainer(page.container);
    }
    FloatingPopupControllerBase::OnClosed();
}

void ScenePopupController::OnMaximizeSelected() {
    FloatingPopupControllerBase::OnMaximizeSelected();
    // The tray's state is also noted on the top page, for the way back. If A is maximized and B,
    // shown over it, is minimized, A still carries its mark and returns maximized.
    maximized = true;
    if (!pages.isEmpty()) {
        pages.last().wasMaximized = true;
    }
}

void ScenePopupController::OnMinimizeSelected() {
    FloatingPopupControllerBase::OnMinimizeSelected();
    maximized = false;
    if (!pages.isEmpty()) {
        pages.last().wasMaximized = false;
    }
}

void ScenePopupController::OnEnhanced(float level) {
    FloatingPopupControllerBase::OnEnhanced(level);
    RebuildTopLayout();
}

void ScenePopupController::OnDragged() {
    FloatingPopupControllerBase::OnDragged();
    RebuildTopLayout();
}

void ScenePopupController::RebuildTopLayout() {
    if (pages.isEmpty() || !pages.last().container) {
        return;
    }
    // Only the top page is laid out again as the tray is dragged or changes its level; covered
    // pages are left as they are.
    if (const Ref<LayoutGroup> group = pages.last().container->GetLayoutGroup()) {
        LayoutRebuilder::ForceRebuild(group.As<QObject>());
    }
}

} // namespace Vexlin
