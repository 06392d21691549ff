#pragma once

#include "engine/objects/Component.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/data/LayoutTemplateData.h"

namespace Vexlin {

class Canvas;
class CanvasGroup;
class LayoutContainer;

/// Brings a screen's tabs up inside a middle container: it names the container's scene uniquely, plays the in
/// transition, loads each tab's scene in turn (the opening tab's first), initialises each tab's screen, hands
/// its canvas to the container and merges the scene in, and finally loads the next container, hidden.
class MiddleLayoutTemplateInitializer : public Component, public IEditableInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A tab's canvas found in a scene, not yet handed to the container.
    struct TabObject {
        Ref<Canvas> canvas;
        int tabIndex = 0;
        UrlBuilderPtr url;
    };

    /// Set while any container is being built; navigation holds back meanwhile.
    static inline bool scenesLoading = false;
    /// Numbers the container scenes of the run.
    static inline int sceneCounter = 0;

    Event<Ref<Canvas>, UrlBuilderPtr, int> MiddleCanvasLoaded;
    Event<LayoutContainerData> InitializeMiddleLayoutContainer;

    /// Builds the screen of a LayoutTemplateMiddleSection, or shows a built one again.
    void Initialize(const Value& initializerData) override;
    /// True when every tab's screen agrees to be left.
    Task<bool> TryHaltAsync() override;
    /// Tells every tab's screen that the screen is leaving.
    void TransitionOutFeatures();

    LayoutTemplateMiddleSectionPtr TemplateData() const { return templateData; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    using InitializationData = LayoutTemplateMiddleSection::InitializationData;
    using TabList = LayoutTemplateMiddleSection::TabList;

    /// A start that names no tab, the header's tab included, becomes the first.
    static void OpenFirstTabUnlessTheStartNamesOne(LayoutTemplateMiddleSection& data);
    Task<> Build();
    Task<> PlayInTransition();
    Task<> LoadTabs();
    /// Loads the scene of a list's tabs once, looks each tab up and merges the scene.
    Task<> LoadSceneTabs(TabList list, bool sceneLoaded);
    /// Finds a tab's object and canvas, loading its scene first unless it is there, and initialises it.
    Task<> LookUp(InitializationData entry, bool alreadyLoaded);
    void MergeAndEnable(const UrlBuilderPtr& url);

    AUTHORED_REF(CanvasGroup, navPanelCanvasGroup);

    Ref<Scene> sceneInstance;
    bool scenePreviouslyInitialized = false;
    QList<TabObject> currentSceneTabObjectList;
    LayoutContainerData layoutContainerData{HeaderMode::Default, true, true, {}, true, std::nullopt};
    LayoutTemplateMiddleSectionPtr templateData;
    Ref<LayoutContainer> layoutContainer;
    QList<Ref<IInitializer>> featureInitializers;
};

} // namespace Vexlin
