/*
 * Renders a term on the first request and returns the kept text from then on.
 */
#include "core/localization/TranslatedTerm.h"

#include "core/localization/I2Loc.h"
#include "core/localization/LocalizationManager.h"

namespace Vexlin {
namespace {

QString Translate(const StringAndParams& source) {
    const QString translation = I2Loc::Get(source.Text());
    // Only an empty translation that is not null yields the key; a null one goes on to the parser.
    if (translation.isEmpty() && !translation.isNull()) {
        return source.Text();
    }
    return LocalizationManager::Instance()->ParseStringAndParams(translation, source.Params());
}

} // namespace

const QString& TranslatedTerm::FinalText() const {
    if (!finalText) {
        finalText = IsRaw() ? Text() : Translate(*this);
    }
    return *finalText;
}

} // namespace Vexlin
