/*
 * Sizes the stacked panels and decides whether the layout's own backdrop is drawn. A height change
 * looks up the size for the display mode, stops the resize that runs on that panel and starts a
 * new one from the present height. Window moves are passed on, panel by panel, to whoever
 * registered. Separately, each change to a registered screen backdrop leads to a fresh check of
 * all of them, and the layout's backdrop is switched off while one covers it.
 */
#include "ui/layout/LayoutTemplate.h"

#include "core/config/ConfigManager.h"
#include "engine/events/Guard.h"
#include "engine/geometry/Canvas.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "ui/layout/panels/LayoutWindow.h"

#include <algorithm>

namespace Vexlin {
namespace {

// Eases in and out: progress 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 stays 0.5. Input outside 0
// to 1 is clamped, so the result never overshoots.
float SmoothStep(float progress) {
    const float s = std::clamp(progress, 0.0F, 1.0F);
    return s * s * (3 - 2 * s);
}

/// Whether a screen's backdrop is drawn where it stands, over the whole of `under`: a disabled, hidden, faded
/// or smaller one shows what lies under it. One being destroyed is a canvas no longer, and covers nothing.
bool Covers(const QQuickItem* item, const QQuickItem* under) {
    const auto* cover = qobject_cast<const Canvas*>(item);
    if (!cover || !cover->window() || !cover->isVisible() || !cover->CanvasEnabled() || cover->Offscreen() ||
        cover->opacity() < 1 || Canvas::Around(cover->parentItem())) {
        return false;
    }
    // Both are mapped through the stage's scale alike, where a cover as large as the window would miss the
    // window's own rectangle by a rounding error.
    return cover->mapRectToScene(cover->boundingRect())
        .contains(under->mapRectToScene(under->boundingRect()));
}

} // namespace

bool LayoutTemplate::IsNewNavigation() {
    return ConfigManager::Get(ConfigSection::UI, "NewNavigation", false);
}

DisplayMode LayoutTemplate::NewNavigationTopSectionHiddenOverride() {
    return IsNewNavigation() ? DisplayMode::Small : DisplayMode::Hidden;
}

void LayoutTemplate::Awake() {
    MonoBehaviourSingleton::Awake();
    if (backdropCanvas) {
        // The layout's own backdrop may outgrow or move out from under a cover, so its geometry is
        // watched as well as that of the covers.
        for (auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                            &QQuickItem::heightChanged}) {
            Connect(backdropCanvas.Get(), signal, this, &LayoutTemplate::UpdateBackdrop);
        }
    }
    for (int panel = 0; panel < PanelCount; ++panel) {
        const Ref<LayoutWindow> window = templateWindows[panel];
        if (!window) {
            continue;
        }
        // The panel number is captured by value because the listener outlives the loop.
        window->WindowResized.Add(this, [this, panel](const Ref<RectTransform>& rect) {
            if (panelResized[panel].HasListeners()) {
                panelResized[panel].Raise(rect);
            }
        });
    }
}

void LayoutTemplate::AddBackdropCover(const Ref<Canvas>& cover) {
    if (!cover) {
        return;
    }
    Canvas* canvas = cover.Get();
    // Destroyed screens leave null entries behind; dropping them here keeps the list from growing
    // with every screen that opens.
    std::erase_if(backdropCovers, [](const QPointer<QQuickItem>& known) { return !known; });
    backdropCovers.emplace_back(canvas);
    for (auto signal : {&Canvas::canvasEnabledChanged, &Canvas::offscreenChanged}) {
        Connect(canvas, signal, this, &LayoutTemplate::UpdateBackdrop);
    }
    for (auto signal : {&QQuickItem::visibleChanged, &QQuickItem::opacityChanged, &QQuickItem::xChanged,
                        &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged,
                        &QQuickItem::scaleChanged, &QQuickItem::rotationChanged}) {
        Connect(canvas, signal, this, &LayoutTemplate::UpdateBackdrop);
    }
    Connect(canvas, &QQuickItem::parentChanged, this, &LayoutTemplate::UpdateBackdrop);
    Connect(canvas, &QQuickItem::windowChanged, this, &LayoutTemplate::UpdateBackdrop);
    Connect(canvas, &QObject::destroyed, this, &LayoutTemplate::UpdateBackdrop);
    // The cover may already lie over the backdrop, in which case none of the signals above need
    // come.
    UpdateBackdrop();
}

void LayoutTemplate::UpdateBackdrop() {
    if (const Canvas* under = backdropCanvas.Get()) {
        const bool covered = std::ranges::any_of(
            backdropCovers, [under](const QPointer<QQuickItem>& cover) { return Covers(cover, under); });
        backdropCanvas->SetCanvasEnabled(!covered);
    }
}

Ref<RectTransform> LayoutTemplate::WindowRect(PanelType type) const {
    const Ref<LayoutWindow> window = templateWindows[static_cast<int>(type)];
    return window ? window->GetRectTransform() : nullptr;
}

Event<Ref<RectTransform>>* LayoutTemplate::Listeners(PanelType type) {
    const auto panel = static_cast<std::size_t>(type);
    // A negative type becomes a huge unsigned number, so this one comparison rejects values on
    // both sides of the range.
    return panel < panelResized.size() ? &panelResized[panel] : nullptr;
}

Ref<LayoutElement> LayoutTemplate::WindowLayout(PanelType type) const {
    return windowLayouts[static_cast<int>(type)];
}

std::optional<float> LayoutTemplate::SizeOf(PanelType type, DisplayMode mode) const {
    const Ref<DisplayModeSize> sizes = displayModeSizes[static_cast<int>(type)];
    if (!sizes) {
        return std::nullopt;
    }
    const auto index = static_cast<qsizetype>(mode);
    // A mode past the end of the authored list has no height: with two sizes, index 2 gives none.
    return index >= 0 && index < sizes->size.size() ? std::optional(sizes->size[index]) : std::nullopt;
}

void LayoutTemplate::SetPanelDisplayMode(PanelType type, DisplayMode displayMode) {
    const std::optional<float> height = SizeOf(type, displayMode);
    // Without a height for the mode the panel keeps its present one, whereas SetPanelVisible
    // closes it.
    if (!WindowLayout(type) || !height) {
        return;
    }
    AnimateHeight(type, *height, nullptr, 1);
}

void LayoutTemplate::SetPanelVisible(PanelType type, bool visible, DisplayMode displayMode) {
    if (!WindowLayout(type)) {
        return;
    }
    // A panel without a height for the mode is a fault of the scene; it then closes rather than guess.
    const float height = visible ? SizeOf(type, displayMode).value_or(0) : 0;
    AnimateHeight(type, height, canvasGroups[static_cast<int>(type)], visible ? 1 : 0);
}

void LayoutTemplate::AnimateHeight(PanelType type, float targetHeight, const Ref<CanvasGroup>& group,
                                   float targetAlpha) {
    Routine& running = sizeCoroutines[static_cast<std::size_t>(type)];
    // Two resizes of one panel would both write its height every frame, so the old one stops
    // first. The new one starts from wherever that left the panel.
    running.Stop();
    running = Resize(WindowLayout(type), targetHeight, group, targetAlpha);
}

// The references are taken by value because the coroutine goes on after its caller has returned.
Routine LayoutTemplate::Resize(Ref<LayoutElement> layout, float targetHeight, Ref<CanvasGroup> group,
                               float targetAlpha) {
    const float startHeight = layout->MinHeight();
    const float startAlpha = group ? group->Alpha() : 1;
    for (float progress = 0; progress < 1;) {
        if (resizeTime > 0) {
            co_await EndOfFrame();
            // With a resize time of 0.2 seconds and a frame of 0.05, progress grows by 0.25. A
            // panel going from 100 to 200 then stands at 115.625 after the first frame. The cap at
            // 1 makes the last step land exactly on the target and ends the loop.
            progress = std::min(progress + Clock::DeltaTime() / resizeTime, 1.0F);
        } else {
            // A time of zero or less would make the division meaningless, so the target is set in
            // one step without waiting for a frame.
            progress = 1;
        }
        const float eased = SmoothStep(progress);
        layout->SetMinHeight(std::lerp(startHeight, targetHeight, eased));
        if (group) {
            group->SetAlpha(std::lerp(startAlpha, targetAlpha, eased));
        }
    }
}

} // namespace Vexlin
