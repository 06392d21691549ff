#pragma once

#include "core/startup/Singleton.h"
#include "engine/events/Event.h"
#include "engine/records/OrderedMap.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace Vexlin {

/// The texts of every term in every language, gathered from the `strings/<Language>.strings` files of all
/// modules. App code asks I2Loc, which adds edition overrides and placeholders.
///
/// A language's files are read when it is first needed: the default language's and the starting one's as the
/// tables are made, another's when it becomes the current one or gets a table of its own. Every term lies in
/// the default language's files (tools/check-terms sees to it), so the terms of the languages read are all
/// the terms there are.
class StringTables : public Singleton<StringTables> {
public:
    /// Complete by rule, and shown wherever another language lacks a term.
    static constexpr auto DefaultLanguage = "English";

    /// Starts in the stored language, else in the device's, else in the default one.
    StringTables();

    /// Adds the terms of one table's text, over those of the language's files; see docs/localization.md for
    /// its form.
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

    /// Sorted.
    QStringList Terms() const;
    /// The terms that begin with `prefix`, sorted.
    QStringList TermsStartingWith(QStringView prefix) const;
    bool HasTerm(const QString& term) const;
    bool HasTranslation(const QString& term) const { return !GetTranslation(term).isEmpty(); }
    /// Null for an unknown term.
    QString GetTranslation(const QString& term) const;
    /// Makes `target` read as `source` does, in every language that `source` has, read now or later.
    void CopyTexts(const QString& source, const QString& target);

    /// Fills each "{NAME}" from `parameters`. A parameter whose value is a term is translated.
    QString ApplyParameters(QString text, const StringMap<QString>& parameters) const;

    /// The languages whose files have been read.
    QStringList ReadLanguages() const;

private:
    struct Table {
        /// The files not read yet, emptied when the language is first needed.
        QStringList files;
        bool read = false;
        /// By term.
        QHash<QString, QString> texts;
    };

    /// Lists the language in its place, once.
    void AddLanguage(const QString& language);
    /// The language's table with its files read, made when it has none.
    Table& ReadTable(const QString& language);
    const QHash<QString, QString>* TextsOf(const QString& language) const;
    static void CopyIn(Table& table, const QString& source, const QString& target);

    QHash<QString, Table> tables;
    QStringList languages{DefaultLanguage};
    QString currentLanguage = DefaultLanguage;
    /// What CopyTexts asked, in order, for the languages read later.
    QList<std::pair<QString, QString>> copies;
};

} // namespace Vexlin
