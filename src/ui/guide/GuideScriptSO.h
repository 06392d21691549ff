#pragma once

#include "ui/guide/GuideBlueprintSO.h"

namespace Vexlin::Guide {

/// The content of one guide of one edition: its kind, the version of its content and its steps, named by
/// their assets so that every script and scene item that shares a step shares its object.
class GuideScriptSO : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    const QString& Type() const { return type; }
    int Version() const { return version; }
    /// The steps, in order; a name without an asset is left out with a warning.
    QList<Ref<GuideBlueprintSO>> Substeps() const;

private:
    /// The guide type it belongs to; items that carry the script announce taps with it.
    AUTHORED(QString, type);
    /// Used only when at least the version that the server expects.
    AUTHORED(int, version, 1);
    /// Names of step assets.
    AUTHORED(QStringList, substeps);
};

} // namespace Vexlin::Guide
