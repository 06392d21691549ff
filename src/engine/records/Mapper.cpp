#include "engine/records/Mapper.h"

namespace Vexlin::Records {

namespace {

/// The keys are literals, so they need no copy.
QString KeyOf(const FieldInfo& field) {
    const QStringView key(field.key);
    return QString::fromRawData(key.data(), key.size());
}

} // namespace

void FieldWriter::Add(const FieldInfo& field, Value value) {
    if (field.role != FieldRole::Sparse || !value.IsNull()) {
        entries.Set(KeyOf(field), std::move(value));
    }
}

} // namespace Vexlin::Records
