#pragma once

#include "engine/objects/Component.h"
#include "engine/records/OrderedMap.h"

#include <QVariantList>

namespace Vexlin {

/// Maps texts to other texts by an authored table: `remapping: [{key: "gold", value: "Top tier"}]`.
class StringRemapping : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The value of the key that equals `text`, ignoring case. Without `exactMatch`, keys that begin with the
    /// text or that it begins with count too, provided that they agree. Otherwise the text itself.
    QString GetRemappedString(const QString& text, bool exactMatch) const;

private:
    void Awake() override;

    AUTHORED(QVariantList, remapping);
    StringMap<QString> lookup;
};

} // namespace Vexlin
