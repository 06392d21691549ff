/*
 * Lets callers read, change and measure text through a plain graphic reference. Each function goes
 * through AsText, which does the cast and the logging, and then falls back to a neutral result.
 */
#include "ui/utility/MaskableGraphicExtensions.h"

#include "core/logging/VELog.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::MaskableGraphicExtensions {

namespace {

// An empty reference takes the same path as a graphic of another type: it is logged, with the type
// "none", and null comes back.
Ref<TextItem> AsText(const Ref<Graphic>& graphic, const QString& purpose) {
    const Ref<TextItem> text = graphic.As<TextItem>();
    if (!text) {
        VELog::LogError(
            Format("Maskable Graphic ({0}) is of type {1}, and its type is not supported to {2} text!",
                   graphic ? graphic->Name() : QString(),
                   QString(graphic ? graphic->metaObject()->className() : "none"), purpose));
    }
    return text;
}

} // namespace

QString GetText(const Ref<Graphic>& graphic) {
    const Ref<TextItem> label = AsText(graphic, "getting");
    return label ? label->Text() : QString();
}

void SetText(const Ref<Graphic>& graphic, const QString& text) {
    if (const Ref<TextItem> label = AsText(graphic, "changing")) {
        label->SetText(text);
    }
}

float GetPreferredWidth(const Ref<Graphic>& graphic) {
    const Ref<TextItem> label = AsText(graphic, "changing");
    return label ? float(label->PreferredSize().width()) : -1;
}

} // namespace Vexlin::MaskableGraphicExtensions
