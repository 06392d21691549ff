#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {
class DirectorSetMap;
} // namespace Vexlin

namespace Vexlin::FTUE {

/// The 3D model behind one first-time page, which plays while its page is selected.
class FTUEModelGroup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ACTIVATE = "Activate";

    using Component::Component;

    void Activate();
    void Deactivate();

private:
    AUTHORED_REF(DirectorSetMap, directorSetMap);
};

/// A model template, and the colour that the scene takes on while its page shows.
class KeyFTUEModelPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED_TEMPLATE(group);
    AUTHORED(QColor, color, Qt::white);
};

/// The models of the pages, by their mesh ids.
class KeyFTUEModelMap : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "keyPairs")

public:
    using Component::Component;

    /// Null for an unknown key.
    KeyFTUEModelPair* Find(const QString& key);

private:
    AUTHORED_LIST(KeyFTUEModelPair, keyPairs);
    std::optional<QHash<QString, KeyFTUEModelPair*>> lookup;
};

} // namespace Vexlin::FTUE
