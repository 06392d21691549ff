#pragma once

#include "engine/records/Value.h"

#include <memory>

namespace Vexlin::Fields {

/// A model whose values views show through property fields: for each key of its own property enumeration,
/// its current value (a text, a number, a flag, a colour text, a nested model...), or null.
class IPropertyFieldModel : public virtual ValueObject {
public:
    /// The names of the model's keys, which bindings give in QML.
    virtual const EnumTable& PropertyKeys() const = 0;
    virtual Value GetPropertyFieldValue(qint64 key) const = 0;
    /// Says what a binding of the key shows, for warnings; none unless the model says more.
    virtual QString PropertyFieldMeta(qint64 /*key*/) const { return {}; }
};

using PropertyFieldModelPtr = std::shared_ptr<IPropertyFieldModel>;

/// The base of a model with the property enumeration `KT`: it answers for its own keys.
template <Enumeration KT>
class PropertyFieldModel : public IPropertyFieldModel {
public:
    using Property = KT;

    virtual Value GetPropertyFieldValue(KT key) const = 0;
    virtual QString PropertyFieldMeta(KT /*key*/) const { return {}; }

    const EnumTable& PropertyKeys() const final { return EnumTableOf<KT>(); }
    Value GetPropertyFieldValue(qint64 key) const final {
        return GetPropertyFieldValue(static_cast<KT>(key));
    }
    QString PropertyFieldMeta(qint64 key) const final { return PropertyFieldMeta(static_cast<KT>(key)); }
};

/// A value that carries a nested model, with a key of its own.
class IPropertyFieldWrapper : public virtual ValueObject {
public:
    virtual QString Key() const = 0;
    virtual PropertyFieldModelPtr GetProperyFieldModel() const = 0;
};

} // namespace Vexlin::Fields
