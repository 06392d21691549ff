#pragma once

#include "core/events/IEvent.h"

#include <QString>

namespace Vexlin::Settings {

/// The app's language has really changed; `Language` names the new one. Screens that keep localised texts of
/// their own apply them again.
struct LanguageChangedEvent : IEvent {
    explicit LanguageChangedEvent(QString language) : Language(std::move(language)) {}
    QString Language;
};

} // namespace Vexlin::Settings
