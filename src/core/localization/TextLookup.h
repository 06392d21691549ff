#pragma once

#include "engine/records/OrderedMap.h"

#include <QString>

namespace Vexlin {

/// A table of labels by lower-case key, such as the label of a button for each deep-link route.
class TextLookup {
public:
    virtual ~TextLookup() = default;

    /// Rebuilds the table on every call, so that labels follow the language.
    virtual QString GetText(const QString& key, const QString& defaultValue);
    virtual QString GetText(const QString& key) = 0;

protected:
    virtual StringMap<QString> CreateDictionary() const = 0;
};

/// Labels by the route of a deep link. A feature derives from it and from `Singleton<T>`.
class DeepLinkTextLookup : public TextLookup {
public:
    QString GetText(const QString& deepLink, const QString& defaultValue) override;
    QString GetText(const QString& deepLink) override { return GetText(deepLink, DefaultValue()); }

protected:
    /// The label of routes that have none of their own.
    virtual QString DefaultValue() const = 0;
};

/// Asks a table of its own or a main look-up first, then a secondary one. The look-ups must outlive it.
class ChainedTextLookup : public TextLookup {
public:
    ChainedTextLookup(TextLookup* main, TextLookup* secondary);
    ChainedTextLookup(StringMap<QString> dictionary, TextLookup* secondary);

    QString GetText(const QString& key, const QString& defaultValue) override;
    QString GetText(const QString& key) override { return GetText(key, {}); }

private:
    StringMap<QString> CreateDictionary() const override { return ownTexts; }

    StringMap<QString> ownTexts;
    TextLookup* mainTextLookup = nullptr;
    TextLookup* secondaryTextLookup = nullptr;
};

} // namespace Vexlin
