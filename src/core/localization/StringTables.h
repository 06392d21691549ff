#pragma once

#include "core/startup/Singleton.h"
#include "engine/events/Event.h"
#include "engine/records/OrderedMap.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace Vexlin {

/// The texts of every term in every language, gathered from the `strings/<Language>.strings` files of all
/// modules. App code asks I2Loc, which adds edition overrides and placeholders.
class StringTables : public Singleton<StringTables> {
public:
    /// Complete by rule, and shown wherever another language lacks a term.
    static constexpr auto DefaultLanguage = "English";

    /// Starts in the stored language, else in the device's, else in the default one.
    StringTables();

    /// Adds the terms of one table's text; see docs/localization.md for its form.
    void AddTable(const QString& language, const QString& table);

    /// English names, the default language first.
    QStringList Languages() const;
    /// The listed language of that name in any letter case, or an empty text.
    QString GetSupportedLanguage(const QString& language) const;
    const QString& CurrentLanguage() const { return currentLanguage; }
    /// Such as "en".
    QString CurrentLanguageCode() const;
    /// A language without a table is ignored.
    void SetCurrentLanguage(const QString& language);
    Event<> LanguageChanged;

    QStringList Terms() const;
    bool HasTerm(const QString& term) const { return texts.contains(term); }
    bool HasTranslation(const QString& term) const { return !GetTranslation(term).isEmpty(); }
    /// Null for an unknown term.
    QString GetTranslation(const QString& term) const;
    /// Makes `target` read as `source` does, in every language that `source` has.
    void CopyTexts(const QString& source, const QString& target);

    /// Fills each "{NAME}" from `parameters`. A parameter whose value is a term is translated.
    QString ApplyParameters(QString text, const StringMap<QString>& parameters) const;

private:
    /// By term, then by language.
    QHash<QString, QHash<QString, QString>> texts;
    QStringList languages{DefaultLanguage};
    QString currentLanguage = DefaultLanguage;
};

} // namespace Vexlin
