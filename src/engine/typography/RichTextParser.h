#pragma once

#include "engine/typography/RichText.h"

#include <QHash>

namespace Vexlin {

/// Reads the markup of one text. Each kind of tag nests on its own, so tags may overlap or stay open, and a
/// closing tag with nothing to close does nothing.
class RichTextParser {
public:
    /// An invisible character that keeps the "<" before it from opening a tag.
    static constexpr QChar EscapeMark{0x2060};

    RichText Parse(const QString& markup);

private:
    struct Tag {
        QString name;
        QString value;
        QHash<QString, QString> attributes;
    };

    static std::optional<Tag> ReadTag(const QString& inside);

    /// These answer false for what is no tag of the dialect.
    bool Apply(const QString& inside);
    bool Open(const Tag& tag);
    bool Close(const QString& name);
    bool Restyle(const Tag& tag);
    bool AppendSprite(const Tag& tag);

    void Append(const QString& text, const TextStyle& textStyle);

    RichText result;
    TextStyle style;
    /// For each kind of tag, the styles from before those that are open.
    QHash<QString, QList<TextStyle>> outerStyles;
    bool isVerbatim = false;
};

} // namespace Vexlin
