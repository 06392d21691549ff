#pragma once

#include "engine/controls/Graphic.h"

namespace Vexlin::MaskableGraphicExtensions {

// For fields that take any graphic. One that is no text logs an error.

/// Null for a graphic that is no text.
QString GetText(const Ref<Graphic>& graphic);
void SetText(const Ref<Graphic>& graphic, const QString& text);
/// -1 for a graphic that is no text.
float GetPreferredWidth(const Ref<Graphic>& graphic);

} // namespace Vexlin::MaskableGraphicExtensions
