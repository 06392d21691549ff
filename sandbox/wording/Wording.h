#pragma once

#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

/// The languages that the seeded texts are written in. English is the one they are stored in.
enum class Language { English, German, Spanish };

/// What an app calls a language, by name or by code ("German", "de", "de-AT", "Español"); English for one
/// that the seed texts are not written in.
Language LanguageNamed(const QString& said);

/// The language that a profile's account last asked for.
Language LanguageOf(const Call& call, const QString& profileId);

/// Keeps on the account the language that its app asks for; an empty text changes nothing.
void RememberLanguage(const Call& call, const QString& accountId, const QString& said);

/// A seeded text in another language: the text itself when it is not a seeded one, or has no translation.
QString Reworded(const QString& english, Language language);

/// Rewords every seeded text among the values of an answer. Keys, ids and what users wrote stay as they are.
void Reword(Json& answer, Language language);

} // namespace Vexlin::Sandbox
