/*
 * Prepares localisation at start-up and fills keywords into texts. Init sets the overrides, stores
 * the language, makes glyphs and registers the keywords before it announces the change. Keywords
 * are kept in replaceTerms as functions, which ParseStringAndParams calls each time it meets their
 * name, so a value such as the user's coins is read when the text is built.
 */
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
#include "engine/typography/Fonts.h"
#include "engine/typography/GlyphPage.h"

namespace Vexlin {
namespace {

constexpr auto GamePrefix = "Game/";

// The fallback tells the callers apart: Init passes "" to notice a missing setting, while
// AddGameTranslations falls back to the plain "Game/" terms.
QString ConfiguredPrefix(const QString& fallback) {
    return ConfigManager::Get<QString>(ConfigSection::Application, "LocPrefix", fallback);
}

// Without an account the keywords show the values of a default summary.
AccountSummary Account() {
    return AccountSummary::Current().value_or(AccountSummary());
}

/// What the texts of `language` are written with: the plain Latin letters, digits and marks, and its own.
QString AlphabetOf(const QString& language) {
    QString letters;
    // Runs from the space to 0x7E, which makes 95 characters; 0x7F is a control character.
    for (char16_t code = 0x20; code < 0x7F; ++code) {
        letters.append(QChar(code));
    }
    letters.append(u"\u2019\u2026\u2013\u2014\u20AC\u00B7\u2022");
    // A language not named here gets just the shared characters above.
    if (language == "German") {
        letters.append(u"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF\u201E\u201C");
    } else if (language == "Spanish") {
        letters.append(u"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DC\u00D1\u00E1\u00E9\u00ED\u00F3\u00FA\u00FC"
                       u"\u00F1\u00A1\u00BF\u00AB\u00BB");
    }
    return letters;
}

/// The letters of the first screens, in the weights that the text styles use, made while start-up waits
/// on the network, so that showing them costs only putting them on the page.
void MakeLettersAhead(const QString& language) {
    const QString letters = AlphabetOf(language);
    for (const QFont::Weight weight : {QFont::Normal, QFont::DemiBold, QFont::Bold, QFont::ExtraBold}) {
        QFont font = Fonts::Text();
        font.setWeight(weight);
        GlyphPage::MakeAhead(font, letters);
    }
}

} // namespace

void LocalizationManager::Init() {
    // Sets the flag and tests its old value in one step. A second run would register each keyword
    // again, and RegisterKeyword logs that as an error.
    if (std::exchange(isInitialized, true)) {
        return;
    }
    const QString prefix = ConfiguredPrefix("");
    // A configured prefix is used as it stands, so it must bring its own slash; only the bundle
    // string has one added. This comes before AddGameTranslations, whose look-ups go through the
    // overrides.
    I2Loc::Instance()->Init(prefix.isEmpty() ? GameConfig::BundleString() + "/" : prefix);
    StoreCurrentLanguage();
    MakeLettersAhead(StringTables::Instance()->CurrentLanguage());
    // The fixed keywords go first and so keep their names: a term "Game/USERNAME" would be logged
    // and turned away.
    RegisterFixedKeywords();
    AddGameTranslations();
    // Texts already on screen, such as the splash's, pick up the edition's overrides.
    StringTables::Instance()->LanguageChanged.Raise();
}

void LocalizationManager::RegisterKeyword(const QString& term, GetString func) {
    // The first registration wins; to replace a keyword, unregister it first.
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
        // An unknown "{foo}" shows as "[FOO]".
        const QString text = keyword ? keyword() : "[" + name.toUpper() + "]";
        // A keyword without a text becomes empty instead of null, so that it counts as filled.
        return text.isNull() ? QString("") : text;
    });
}

void LocalizationManager::StoreCurrentLanguage() {
    const QString& language = StringTables::Instance()->CurrentLanguage();
    // Saves only when the language differs from the stored one.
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
    for (const QString& term : StringTables::Instance()->TermsStartingWith(QString(GamePrefix))) {
        // Takes the part after the first slash, so "Game/TITLE" gives "TITLE".
        const QString name = term.section('/', 1, 1);
        // The capture is evaluated once, at registration, and the keyword then returns that text.
        RegisterKeyword(name, [text = SetupLocalizationForGame(prefix, name)] { return text; });
    }
}

QString LocalizationManager::SetupLocalizationForGame(const QString& prefix, const QString& suffix) {
    StringTables& tables = *StringTables::Instance();
    // A text behind the configured prefix takes the place of the "Game/" one. With the fallback
    // prefix both names are the same.
    if (tables.HasTerm(prefix + suffix)) {
        tables.CopyTexts(prefix + suffix, GamePrefix + suffix);
    }
    // Read back through I2Loc so that overrides and nested names apply, and by TryGet so that a
    // missing text does not raise TermMissing.
    return I2Loc::TryGet(GamePrefix + suffix);
}

} // namespace Vexlin
