/*
 * Holds a node's names and colour and applies them to its text and highlight.
 */
#include "ui/scrollbars/PreviewScrollbarNode.h"

#include "engine/typography/TextItem.h"

namespace Vexlin {

PreviewNodeData::PreviewNodeData(QString name, QString shortName, QString hexColor)
    : Name(std::move(name)), ShortName(shortName.isEmpty() ? Name : std::move(shortName)),
      HexColor(std::move(hexColor)) {}

Color PreviewNodeData::GetColor() const {
    if (HexColor.isEmpty()) {
        return Color::Black();
    }
    return Color::TryParse(HexColor).value_or(Color::Black()).WithAlpha(1);
}

void PreviewScrollbarNode::Init(const PreviewNodeData& nodeData) {
    data = nodeData;
    if (text) {
        text->SetText(nodeData.ShortName);
        // Without a colour the text keeps the one it has.
        if (!nodeData.HexColor.isEmpty()) {
            text->SetColor(nodeData.GetColor());
        }
    }
}

void PreviewScrollbarNode::SetHighlighted(bool highlighted) {
    highlight.SetActive(highlighted);
}

} // namespace Vexlin
