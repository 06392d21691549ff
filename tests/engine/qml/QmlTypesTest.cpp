/*
 * Registers the QML types, then loads a document that must create a `Probe` whose kind is `Fancy`,
 * which is not the default value.
 */
#include "engine/qml/QmlTypes.h"
#include "tests/engine/qml/Probe.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

namespace Vexlin::Testing {

TEST(QmlTypes, OneImportGivesMarkedClassesAndNamespaces) {
    RegisterQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl("qrc:/tests/engine/qml/Probed.qml"));

    // The caller owns what `create` returns.
    const std::unique_ptr<Probe> probe(qobject_cast<Probe*>(component.create()));

    ASSERT_TRUE(probe) << component.errorString().toStdString();
    EXPECT_EQ(probe->kind, ProbeKind::Value::Fancy);
}

} // namespace Vexlin::Testing
