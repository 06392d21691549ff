#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin::Testing {

namespace ProbeKind {
Q_NAMESPACE
QML_ELEMENT
enum class Value { Plain, Fancy };
Q_ENUM_NS(Value)
} // namespace ProbeKind

/// A type that only the generated registration can make known to QML. "A brace in a comment: {"
class Probe : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vexlin::Testing::ProbeKind::Value kind MEMBER kind)

public:
    ProbeKind::Value kind{};
};

} // namespace Vexlin::Testing
