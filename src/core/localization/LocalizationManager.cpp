#include "core/localization/LocalizationManager.h"

#include "core/account/AccountSummary.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "core/localization/Placeholders.h"
#include "core/localization/StringTables.h"
#include "core/logging/VELog.h"
#include "core/prefs/AppSettings.h"
#include "core/prefs/NorkaPlayerPrefs.h"

namespace Vexlin {
namespace {

constexpr auto GamePrefix = "Game/";

QString ConfiguredPrefix(const QString& fallback) {
    return ConfigManager::Get<QString>(ConfigSection::Application, "LocPrefix", fallback);
}

AccountSummary Account() {
    return AccountSummary::Current().value_or(AccountSummary());
}

} // namespace

void LocalizationManager::Init() {
    if (std::exchange(isInitialized, true)) {
        return;
    }
    const QString prefix = ConfiguredPrefix("");
    I2Loc::Instance()->Init(prefix.isEmpty() ? GameConfig::BundleString() + "/" : prefix);
    StoreCurrentLanguage();
    RegisterFixedKeywords();
    AddGameTranslations();
    // Texts already on screen, such as the splash's, pick up the edition's overrides.
    StringTables::Instance()->LanguageChanged.Raise();
}

void LocalizationManager::RegisterKeyword(const QString& term, GetString func) {
    if (replaceTerms.contains(term)) {
        VELog::LogError("Term already exists: " + term + ", please update localization document");
        return;
    }
    replaceTerms.insert(term, std::move(func));
}

void LocalizationManager::UnregisterKeyword(const QString& term) {
    replaceTerms.remove(term);
}

QString LocalizationManager::ParseStringAndParams(const QString& translatedTerm,
                                                  const ValueList& args) const {
    return FillPlaceholders(translatedTerm, args, [this](const QString& name) {
        const GetString keyword = replaceTerms.value(name);
        const QString text = keyword ? keyword() : "[" + name.toUpper() + "]";
        return text.isNull() ? QString("") : text;
    });
}

void LocalizationManager::StoreCurrentLanguage() {
    const QString& language = StringTables::Instance()->CurrentLanguage();
    if (language != AppSettings::language.Value()) {
        AppSettings::language.SetValue(language);
        PlayerPrefs::Save();
    }
}

void LocalizationManager::RegisterFixedKeywords() {
    RegisterKeyword("USERNAME", [] { return NorkaPlayerPrefs::p_Name.Value(); });
    RegisterKeyword("USERCOINS", [] { return QString::number(Account().Coins); });
    RegisterKeyword("USERGEMS", [] { return QString::number(Account().Gems); });
    RegisterKeyword("TOS_URL",
                    [] { return ConfigManager::Get<QString>(ConfigSection::URLs, "TermsOfServiceURL", ""); });
    RegisterKeyword("SUPPORT_EMAIL", [] { return I2Loc::Get("Common/SUPPORT_EMAIL"); });
}

void LocalizationManager::AddGameTranslations() {
    const QString prefix = ConfiguredPrefix(GamePrefix);
    for (const QString& term : StringTables::Instance()->Terms()) {
        if (term.startsWith(GamePrefix)) {
            const QString name = term.section('/', 1, 1);
            RegisterKeyword(name, [text = SetupLocalizationForGame(prefix, name)] { return text; });
        }
    }
}

QString LocalizationManager::SetupLocalizationForGame(const QString& prefix, const QString& suffix) {
    StringTables& tables = *StringTables::Instance();
    if (tables.HasTerm(prefix + suffix)) {
        tables.CopyTexts(prefix + suffix, GamePrefix + suffix);
    }
    return I2Loc::TryGet(GamePrefix + suffix);
}

} // namespace Vexlin
