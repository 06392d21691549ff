#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"
#include "engine/text/Color.h"

namespace Vexlin {

class TextItem;

/// What a node of a preview bar stands for: a name, a short name for tight places and a colour.
struct PreviewNodeData {
    QString Name;
    /// The name, when none is given.
    QString ShortName;
    /// An HTML colour such as "#3AB0FF"; may be empty.
    QString HexColor;

    PreviewNodeData(QString name, QString shortName, QString hexColor);

    /// Opaque; black when there is none or it does not read.
    Color GetColor() const;
};

/// One node of a preview bar.
class PreviewScrollbarNode : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const PreviewNodeData& nodeData);
    void SetHighlighted(bool highlighted);
    const std::optional<PreviewNodeData>& GetData() const { return data; }
    Ref<RectTransform> GetRectTransform() const { return RectTransform::Of(Object()); }

private:
    AUTHORED_REF(TextItem, text);
    AUTHORED_REF(SceneObject, highlight);

    std::optional<PreviewNodeData> data;
};

} // namespace Vexlin
