#pragma once

#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/geometry/RectTransform.h"
#include "ui/layout/data/LayoutModes.h"

#include <QPointer>
#include <QQuickItem>

#include <array>
#include <vector>

namespace Vexlin {

class Canvas;
class CanvasGroup;
class LayoutElement;
class LayoutWindow;

/// A panel's height in each display mode, in canvas units.
class DisplayModeSize : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Indexed by DisplayMode.
    AUTHORED(QList<float>, size);
};

/// The three stacked panels of the screen: the profile bar, the screen's content and the bottom bar. It eases
/// each panel's height when navigation changes it, and tells the content laid over a panel when its window
/// moves.
class LayoutTemplate : public MonoBehaviourSingleton<LayoutTemplate> {
    Q_OBJECT
    QML_ELEMENT

public:
    using PanelType = Vexlin::PanelType;
    using DisplayMode = Vexlin::DisplayMode;
    using HeaderMode = Vexlin::HeaderMode;
    using PanelListener = std::function<void(const Ref<RectTransform>&)>;

    /// The app-wide switch to the newer navigation layout.
    static bool IsNewNavigation();
    /// The top mode of screens whose profile bar the older layout hides.
    static DisplayMode NewNavigationTopSectionHiddenOverride();

    /// Calls `listener` after every change of the panel's window, and gives the window at once.
    template <class Owner>
    Ref<RectTransform> RegisterForPanelResize(PanelType type, Owner* owner, Detail::Method auto listener) {
        if (Listeners(type)) {
            Listeners(type)->Add(owner, listener);
        }
        return WindowRect(type);
    }

    /// Removes one registration of that listener of that owner.
    template <class Owner>
    void DeregisterForPanelResize(PanelType type, Owner* owner, Detail::Method auto listener) {
        if (Listeners(type)) {
            Listeners(type)->Remove(owner, listener);
        }
    }

    /// Eases the panel to the mode's height, leaving its opacity alone.
    void SetPanelDisplayMode(PanelType type, DisplayMode displayMode);
    /// Eases the panel to the mode's height at full opacity, or to nothing and transparent.
    void SetPanelVisible(PanelType type, bool visible, DisplayMode displayMode);

    Ref<RectTransform> WindowRect(PanelType type) const;

    /// A screen's backdrop, opaque: while any such shows over the whole of the layout's own backdrop, that is
    /// not drawn; it is drawn again the moment none does.
    void AddBackdropCover(const Ref<Canvas>& cover);

protected:
    void Awake() override;

private:
    static constexpr int PanelCount = 3;

    Event<Ref<RectTransform>>* Listeners(PanelType type);
    Ref<LayoutElement> WindowLayout(PanelType type) const;
    std::optional<float> SizeOf(PanelType type, DisplayMode mode) const;
    /// Draws the layout's backdrop unless a shown cover lies over it.
    void UpdateBackdrop();
    void AnimateHeight(PanelType type, float targetHeight, const Ref<CanvasGroup>& group, float targetAlpha);
    Routine Resize(Ref<LayoutElement> layout, float targetHeight, Ref<CanvasGroup> group, float targetAlpha);

    AUTHORED_LIST(LayoutWindow, templateWindows);
    AUTHORED_LIST(LayoutElement, windowLayouts);
    AUTHORED_LIST(DisplayModeSize, displayModeSizes);
    AUTHORED_LIST(CanvasGroup, canvasGroups);
    /// Behind every panel, so that one that nothing fills is never bare.
    AUTHORED_REF(Canvas, backdropCanvas);
    /// Seconds that every height change takes.
    AUTHORED(float, resizeTime, 0.2F);

    /// Screens' backdrops, each null once destroyed.
    std::vector<QPointer<QQuickItem>> backdropCovers;
    std::array<Routine, PanelCount> sizeCoroutines;
    std::array<Event<Ref<RectTransform>>, PanelCount> panelResized;
};

} // namespace Vexlin
