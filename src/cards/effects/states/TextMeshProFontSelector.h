#pragma once

#include "engine/objects/Component.h"
#include "engine/rendering/Material.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Collectibles {

/// A font and its material under a key.
class TextMeshFontGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED(QFont, font);
    AUTHORED_REF(Material, material);
};

/// The fonts a card template may switch its texts between, by key.
class TextMeshFontGroups : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// Builds the table of keys once; `Reset` makes the next look-up build it again.
    void Initialize();
    void Reset();
    bool TryGetFontData(const QString& key, Ref<TextMeshFontGroup>& data);
    /// None, logged, for a key that no group has.
    Ref<TextMeshFontGroup> GetFontData(const QString& key);
    /// Gives the text the font and material of the key; the text stays as it is for an unknown key.
    void SetTextFont(TextItem& text, const QString& key);

private:
    AUTHORED_LIST(TextMeshFontGroup, groups);

    QHash<QString, Ref<TextMeshFontGroup>> fontLookup;
    bool isInitialized = false;
};

/// Sets the font of the text on its object from a group of fonts by key.
class TextMeshProFontSelector : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetFont(const QString& key);

protected:
    void Start() override { FindText(); }

private:
    void FindText();

    AUTHORED_REF(TextMeshFontGroups, fontGroups);
    Ref<TextItem> text;
    bool isInitialized = false;
};

} // namespace Vexlin::Collectibles
