#pragma once

struct QMetaObject;

namespace Vexlin {

/// The one QML module: `import Vexlin` gives a QML file every type of every layer.
inline constexpr const char* QmlModuleName = "Vexlin";

/// Makes the types of all linked modules known to QML. Call it before the first QML engine is made; later
/// calls do nothing.
void RegisterQmlTypes();

/// One module's share of the types. The build writes one of these for each module.
class QmlTypeList {
public:
    explicit QmlTypeList(void (*registerTypes)());
};

void RegisterQmlFile(const char* url, const char* typeName);
void RegisterQmlNamespace(const QMetaObject& metaObject);

} // namespace Vexlin
