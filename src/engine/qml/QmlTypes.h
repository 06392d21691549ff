#pragma once

struct QMetaObject;

namespace Vexlin {

/// The one QML module: `import Vexlin` gives a QML file every type of every layer.
inline constexpr const char* QmlModuleName = "Vexlin";

/// Makes the types of all linked modules known to QML. Call it before the first QML engine is made; later
/// calls do nothing.
void RegisterQmlTypes();
/// Begins `RegisterQmlTypes` on a thread of its own, which the QML registry allows, so that it runs beside
/// the making of the application and its window; `RegisterQmlTypes` then waits for it. Call it at most before
/// the first `RegisterQmlTypes`.
void RegisterQmlTypesAhead();

/// One module's share of the types. The build writes one of these for each module.
class QmlTypeList {
public:
    explicit QmlTypeList(void (*registerTypes)());
};

void RegisterQmlFile(const char* url, const char* typeName);
void RegisterQmlNamespace(const QMetaObject& metaObject);

} // namespace Vexlin
