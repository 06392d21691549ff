/*
 * Gives QML its localised texts, and has its bindings read them again when the language changes.
 */
#include "core/localization/Loc.h"

#include "core/localization/StringAndParams.h"
#include "core/localization/StringTables.h"

#include <QJSEngine>

namespace Vexlin {

Loc::Loc() {
    StringTables::Instance()->LanguageChanged.Add(this, [this] { emit textsChanged(); });
}

QString Loc::translate(const QString& term, const QVariantList& arguments) const {
    ValueList texts;
    for (const QVariant& argument : arguments) {
        // Numbers become plain text here, before any formatting.
        texts.append(argument.toString());
    }
    return StringAndParams(term, texts).ToLocalizedString();
}

QJSValue Loc::Getter() {
    // Needs the engine that owns this object, so it serves QML alone.
    return qjsEngine(this)->toScriptValue(this).property("translate");
}

} // namespace Vexlin
