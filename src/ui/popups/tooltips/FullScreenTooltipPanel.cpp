/*
 * Fills the panel through the base class, sets the two header rows, then fits the height to the
 * content over two frames. Resize measures with scrolling off and records in enableScrolling
 * whether the content is too tall; OnShowComplete later applies that flag to the scroll view.
 */
#include "ui/popups/tooltips/FullScreenTooltipPanel.h"

#include "engine/animation/AnimationEventTrigger.h"
#include "engine/controls/ScrollRect.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/RectTransform.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

void FullScreenTooltipPanel::Show(const TooltipData& data, TooltipDisplaySettings* displaySettings,
                                  const QString& title, const QString& subtitle, bool hasPrefab) {
    TooltipPanel::Show(data, displaySettings);
    ShowRow(titleRoot.GetRef(), this->title.GetRef(), hasPrefab ? QString() : title);
    ShowRow(subtitleRoot.GetRef(), this->subtitle.GetRef(), hasPrefab ? QString() : subtitle);
    Resize();
}

void FullScreenTooltipPanel::OnShowComplete() {
    scrollView->SetEnabled(enableScrolling);
}

Routine FullScreenTooltipPanel::Resize() {
    // Waits for the frame to end so that the heights read below include the blocks and rows just
    // shown.
    co_await EndOfFrame();
    if (!layout || !scrollView->Content()) {
        co_return;
    }
    const float panelHeight = RectTransform::Of(layout->Object())->Height();
    const float viewportHeight = scrollView->Viewport() ? scrollView->Viewport()->Height() : panelHeight;
    scrollView->SetEnabled(false);
    const float contentHeight = scrollView->Content()->Height();
    // Chrome is the height the panel needs around the viewport. With a panel of 1000 and a
    // viewport of 700 it is 300, so under a limit of 1600 content may reach 1300: 900 gives a
    // height of 1200 without scrolling, 1500 gives 1600 with it. Without a viewport, chrome is 0.
    const float chrome = panelHeight - viewportHeight;
    enableScrolling = contentHeight > maxLayoutHeight - chrome;
    layout->SetMinHeight(enableScrolling ? maxLayoutHeight : chrome + contentHeight);
    // The new minimum height takes effect in layout first; only then is the content put back at
    // its origin and any leftover scroll motion stopped.
    co_await EndOfFrame();
    scrollView->Content()->SetAnchoredPosition(Vector2());
    scrollView->StopMovement();
    if (!animationTrigger) {
        OnShowComplete();
    }
}

// Root and text are each optional. Empty words hide the row but leave the old text in it.
void FullScreenTooltipPanel::ShowRow(const Ref<SceneObject>& root, const Ref<TextItem>& text,
                                     const QString& words) {
    if (root) {
        root->SetActive(!words.isEmpty());
    }
    if (text && !words.isEmpty()) {
        text->SetText(words);
    }
}

} // namespace Vexlin
