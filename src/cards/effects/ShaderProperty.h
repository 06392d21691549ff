#pragma once

#include "engine/objects/Authored.h"

#include <QString>

#include <optional>

namespace Vexlin::Collectibles {

/// One shader parameter by name. The engine keys parameters by their names, so the resolved id is the name as
/// it was when first asked for: a later change of `parameterName` does not move it.
class ShaderProperty {
public:
    /// For a field authored in a template: resolved on the first `Id`.
    ShaderProperty() = default;
    /// Resolved at once.
    explicit ShaderProperty(const QString& name) : parameterName(name), propertyId(name) {}

    const QString& Id() const {
        if (!propertyId) {
            propertyId = parameterName;
        }
        return *propertyId;
    }
    bool IsResolved() const { return propertyId.has_value(); }

    QString parameterName;

private:
    mutable std::optional<QString> propertyId;
};

/// The class name of an object without its namespace, as effect texts begin.
inline QString ShortClassName(const QObject& object) {
    const QString name = QString::fromLatin1(object.metaObject()->className());
    return name.mid(name.lastIndexOf(':') + 1);
}

} // namespace Vexlin::Collectibles

/// A shader parameter authored by its name: `AUTHORED_SHADER_PROPERTY(shaderProperty);`, given in QML as
/// `shaderProperty: "_Intensity"`.
#define AUTHORED_SHADER_PROPERTY(name)                                                                       \
    Q_PROPERTY(QString name READ Read_##name WRITE Write_##name NOTIFY name##Changed)                        \
    QString Read_##name() const {                                                                            \
        return name.parameterName;                                                                           \
    }                                                                                                        \
    void Write_##name(const QString& authored) {                                                             \
        name = ::Vexlin::Collectibles::ShaderProperty();                                                     \
        name.parameterName = authored;                                                                       \
        Q_EMIT name##Changed();                                                                              \
    }                                                                                                        \
    VEXLIN_CHANGE_SIGNAL(name)                                                                               \
    ::Vexlin::Collectibles::ShaderProperty name
