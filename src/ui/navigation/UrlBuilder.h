#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Scene.h"
#include "engine/records/Value.h"
#include "engine/tasks/Task.h"
#include "ui/layout/data/LayoutModes.h"

#include <QUuid>

namespace Vexlin {

class IInitializer;
class LayoutTemplateData;
class LayoutTemplateTopSection;
class UrlBuilder;
using UrlBuilderPtr = std::shared_ptr<UrlBuilder>;

/// Called with a screen's object once the screen has been reached and initialised.
using ScreenCallback = OwnedCallback<const Ref<SceneObject>&>;

/// How a screen is opened. A transition left empty takes its default.
struct NavigateOptions {
    ScreenCallback callback = {};
    /// Drops every screen that is open.
    bool clearStack = false;
    QString transitionIn = {};
    /// What the screen being left plays.
    QString transitionOut = {};
    /// Takes the place of the current screen.
    bool removeCurrentFromStack = false;
};

/// A screen that has these leaves the bottom bar as it finds it.
struct UrlBuilderSettings {
    bool ShowTopNavBar = true;
    bool ShowBottomNavBar = true;
};

/// One navigation target: a screen URL ("Scene/Canvas/Object") with the screen's data, transitions and bars.
/// It is also the screen's entry on the back stack, and initialises the screen each time it is reached.
/// `Navigator::Url()` gives a fresh one.
class UrlBuilder : public LifetimeOwner, public std::enable_shared_from_this<UrlBuilder> {
public:
    static constexpr QChar ForwardSlash = u'/';
    static constexpr auto ScriptsUrl = "/Canvas/Scripts";

    UrlBuilder();
    UrlBuilder(const UrlBuilder&) = delete;
    virtual ~UrlBuilder() = default;

    /// Opens a screen as soon as navigation is ready. `initializerData` is null or a LayoutTemplateData;
    /// nothing happens if every tab of that layout is switched off.
    Task<> NavigateToUrl(QString screenUrl, Value initializerData = {}, NavigateOptions options = {});

    /// Opens the screen of the URL already set, without waiting for navigation to be ready. A full screen has
    /// no bottom bar.
    void Navigate(const Value& initializerData = {}, bool fullScreen = false, ScreenCallback callback = {},
                  const UrlBuilderPtr& previousUrl = {});

    /// Opens the screen of a request that had to wait in the layout queue.
    void NavigateFromQueue() { StartNavigation(false, nullptr); }

    UrlBuilderPtr SetUrl(const QString& screenUrl);

    /// The URL, with the edition's prefix on its scene.
    QString Url() const { return url; }
    /// The URL and its first component as the caller wrote them.
    QString OriginalUrl() const { return originalUrl; }
    QString SceneName() const { return sceneName; }
    /// The scene to load. A middle-layout screen gets a numbered scene of its own when it is reached.
    QString Scene() const { return scene; }
    QUuid UUID() const { return uuid; }

    bool IsMiddleLayoutScene() const;
    bool HasMiddleSection() const { return IsMiddleLayoutScene(); }
    virtual std::optional<UrlBuilderSettings> GetUrlBuilderSettings(const QString& screenUrl) const;

    Ref<SceneObject> GetGameObject() const { return gameObject; }
    void SetGameObject(const Ref<SceneObject>& object) { gameObject = object; }

    /// The object that a URL names in a scene; empty, with an error logged, if there is none.
    static Ref<SceneObject> FindDesiredGameObject(const QString& screenUrl, const Ref<Vexlin::Scene>& scene);

    /// Initialises a screen that something other than navigation loaded, such as a tab or a popup's page.
    Ref<IInitializer> InitializeFeature(const Ref<SceneObject>& object, const Value& updatedData = {},
                                        ScreenCallback updatedCallback = {});

    // The transitions that are played next.
    QString GetTransitionInAnimation() const { return transitionAnimationInName; }
    QString GetTransitionOutAnimation() const { return transitionAnimationOutName; }
    void UpdateTransitionInAnimation(const QString& name) { transitionAnimationInName = name; }
    void UpdateTransitionOutAnimation(const QString& name) { transitionAnimationOutName = name; }

    // The transitions that the caller asked for.
    QString LoadTransitionAnimation() const { return loadTransitionAnimationName; }
    QString UnloadTransitionAnimation() const { return unloadTransitionAnimationName; }

    void UpdateBottomSection() const;
    void SetBottomSectionVisiblity(bool visible);
    void UpdateTopSection() const;
    /// The bars as a screen without a layout of its own has them.
    void ResetFullScreen();
    void SetTopSectionMode(const LayoutTemplateTopSection& data);
    /// Shows the profile that the screen names in the top bar, or the user's own.
    static void SetTopSectionProfileHeader(const LayoutTemplateTopSection& data);
    /// Set once any screen has applied its top bar.
    static bool IsTopSectionInitialized() { return isTopSectionInitialized; }

    /// Raised once, when the first tab of a middle-layout screen is up.
    Event<UrlBuilderPtr> MiddleSectionInitialized;
    void SetMiddleSectionInitialized();
    bool IsMiddleSectionPending() const { return middleSectionPending; }

    /// The entry leaves the back stack, and its scene is unloaded, once the screen has been left.
    bool destroyOnTransitionOutFinished = false;

protected:
    QString url;
    QString sceneName;
    QString scene;

private:
    void Rebuild(QString screenUrl, const QString& newScene = {});
    void ApplyStackOptions(const NavigateOptions& options);
    void ChooseTransitions(const NavigateOptions& options);
    /// Queues a middle-layout request while another middle-layout screen is being built.
    bool WaitsForLayout();
    void SaveData(const Value& data);
    void StartNavigation(bool fullScreen, const UrlBuilderPtr& previousUrl);

    void HandleFinishedNavigatingEvent(const UrlBuilderPtr& reached);
    void HandleNavigationInTheMiddleEvent(const UrlBuilderPtr& reached);
    void Arrive();
    void InitializeMiddleSection(const Ref<IInitializer>& initializer, LayoutTemplateData& layout);
    void RunCallback();
    void WarnOfMissingObject(const QString& operation) const;

    QUuid uuid = QUuid::createUuid();
    QString originalUrl;
    Ref<SceneObject> gameObject;
    Value savedInitializationData;
    ScreenCallback finishedNavCb;

    bool hasNavigated = false;
    bool middleSectionPending = false;
    bool clearStackBeforeNavigating = false;
    bool removeFromStackBeforeNavigating = false;
    bool showBottomSection = false;
    DisplayMode topSectionDisplayMode = DisplayMode::Full;
    static inline bool isTopSectionInitialized = false;

    QString transitionAnimationInName;
    QString transitionAnimationOutName;
    QString loadTransitionAnimationName;
    QString unloadTransitionAnimationName;
};

} // namespace Vexlin
