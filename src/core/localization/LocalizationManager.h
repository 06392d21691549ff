#pragma once

#include "core/startup/Singleton.h"
#include "engine/records/Value.h"

#include <QHash>
#include <QString>

#include <functional>

namespace Vexlin {

/// Sets localisation up for the running edition, and fills arguments and keywords ("{USERNAME}") into
/// translations.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    using GetString = std::function<QString()>;

    /// Runs during start-up, after the configuration is ready. A repeated start-up step finds it done.
    void Init();

    /// A keyword that is registered already keeps its first function, and an error is logged.
    void RegisterKeyword(const QString& term, GetString func);
    void UnregisterKeyword(const QString& term);

    /// Fills "{0}" from `args` and "{NAME}" from the keywords; an unknown name shows as "[NAME]".
    QString ParseStringAndParams(const QString& translatedTerm, const ValueList& args = {}) const;

private:
    void StoreCurrentLanguage();
    void RegisterFixedKeywords();
    void AddGameTranslations();
    QString SetupLocalizationForGame(const QString& prefix, const QString& suffix);

    QHash<QString, GetString> replaceTerms;
    bool isInitialized = false;
};

} // namespace Vexlin
