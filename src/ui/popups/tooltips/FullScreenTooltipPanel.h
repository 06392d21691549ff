#pragma once

#include "ui/popups/tooltips/TooltipPanel.h"

namespace Vexlin {

class LayoutElement;
class ScrollRect;

/// A tooltip in the middle of the screen, under a title and a subtitle, whose height follows its content up
/// to a limit and scrolls beyond it.
class FullScreenTooltipPanel : public TooltipPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using TooltipPanel::Show;

    /// With `hasPrefab`, a template block brings its own header, and the panel's rows stay hidden.
    void Show(const TooltipData& data, TooltipDisplaySettings* displaySettings, const QString& title,
              const QString& subtitle, bool hasPrefab);

protected:
    void OnShowComplete() override;

private:
    Routine Resize();
    static void ShowRow(const Ref<SceneObject>& root, const Ref<TextItem>& text, const QString& words);

    AUTHORED_REF(LayoutElement, layout);
    AUTHORED(float, maxLayoutHeight, 1600);
    AUTHORED_REQUIRED(ScrollRect, scrollView);
    AUTHORED_REF(SceneObject, titleRoot);
    AUTHORED_REF(TextItem, title);
    AUTHORED_REF(SceneObject, subtitleRoot);
    AUTHORED_REF(TextItem, subtitle);

    bool enableScrolling = false;
};

} // namespace Vexlin
