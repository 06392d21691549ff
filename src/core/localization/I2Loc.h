#pragma once

#include "core/startup/Singleton.h"
#include "engine/events/Event.h"
#include "engine/records/Value.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace Vexlin {

/// The look-up of localised text by term ("Common/Ok"), for the running edition and in the current language.
class I2Loc : public Singleton<I2Loc> {
public:
    static constexpr auto PLURAL_VARIABLE_NAME = "VALUE";

    /// The translation with its "Game/" names filled in; null for an unknown term.
    static QString Get(const QString& key);
    /// The translation as a composite format: `I2Loc::Get("Store/PRICE", {coins})`.
    static QString Get(const QString& key, const ValueList& args);
    /// As Get, for a key that may well have no text, such as one that the server named.
    static QString TryGet(const QString& key);

    /// The plural section that suits the number, with "{VALUE}" filled in.
    static QString GetPlural(const QString& key, int paramValue);
    /// The name followed by the translation of one key or the other, by whether the name ends in a capital S.
    static QString GetPossesive(const QString& keyWithS, const QString& keyNoS, const QString& paramValue);

    /// From now on, a term that also exists behind `prefix` reads as that one.
    void Init(const QString& prefix);
    const QString& LocPrefix() const { return locPrefix; }
    QString FilterKey(const QString& key) const { return appOverrideKeys.value(key, key); }
    bool HasTranslation(const QString& key) const;

    /// Fills "{0}" from `args` and "{NAME}" from the term "Game/NAME".
    QString ParseStringAndParams(const QString& translatedTerm, const ValueList& args = {});

    /// Raised when Get is asked for a term that no table has.
    Event<QString> TermMissing;

private:
    QString GameText(const QString& name);

    QString locPrefix;
    QHash<QString, QString> appOverrideKeys;
    /// The "Game/" names being filled in; one that refers back to itself stays a placeholder.
    QSet<QString> namesInProgress;
};

} // namespace Vexlin
