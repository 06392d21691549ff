#pragma once

#include "engine/objects/Component.h"
#include "ui/popups/tooltips/TooltipData.h"

namespace Vexlin {

class LinearLayoutGroup;
class RawImage;
class LayoutGroup;
class TextItem;

/// One block of a tooltip's column, filled once from its record. A record of another class leaves the block
/// as its template made it.
class TooltipBlock : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    virtual void Init(TooltipBlockData* /*data*/) {}

protected:
    static void AlignText(const Ref<TextItem>& text, Align alignment);
};

/// A title or a body.
class TooltipTextBlock : public TooltipBlock {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(TooltipBlockData* data) override;
    void SetAlignment(Align alignment);

private:
    AUTHORED_REF(TextItem, text);
};

/// A picture with a title and a body, side by side or stacked.
class TooltipImageBlock : public TooltipBlock {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(TooltipBlockData* data) override;
    void SetAlignment(Align alignment);

private:
    AUTHORED_REQUIRED(RawImage, image);
    AUTHORED_REF(TextItem, title);
    AUTHORED_REF(TextItem, body);
    AUTHORED_REQUIRED(SceneObject, horizontalRoot);
    AUTHORED_REF(LayoutGroup, horizontalLayout);
    AUTHORED_REQUIRED(SceneObject, horizontalSubRoot);
    AUTHORED_REF(LayoutGroup, horizontalSubLayout);
    AUTHORED_REQUIRED(SceneObject, verticalRoot);
};

class TooltipDividerBlock : public TooltipBlock {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(TooltipBlockData* data) override;
    void SetDisplay(bool display);

private:
    AUTHORED_REQUIRED(SceneObject, displayRoot);
};

/// Any object template, placed in a row or a column.
class TooltipPrefabBlock : public TooltipBlock {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(TooltipBlockData* data) override;
    static void SetTitles(const Ref<SceneObject>& clone, const QString& title, const QString& subtitle);

private:
    AUTHORED_REF(SceneObject, attach);
    AUTHORED_REQUIRED(LinearLayoutGroup, layoutGroup);
};

/// The header that an object template shown in a tooltip may carry.
class TooltipHeaderBlockPrefabView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// An empty term hides its row.
    void SetTitle(const QString& titleText, const QString& subtitleText);

private:
    AUTHORED_REF(SceneObject, titleRoot);
    AUTHORED_REF(TextItem, title);
    AUTHORED_REF(SceneObject, subtitleRoot);
    AUTHORED_REF(TextItem, subtitle);
};

} // namespace Vexlin
