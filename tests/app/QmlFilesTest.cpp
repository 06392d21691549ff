#include "tests/support/engine/EngineTest.h"

#include <QDirIterator>
#include <QQuickItem>

namespace Vexlin::Testing {
namespace {

using EveryQmlFile = EngineTest;

QStringList FileNamesInTheTree() {
    QStringList names;
    QDirIterator files(VEXLIN_SOURCE_DIR "/src", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        names.append(files.nextFileInfo().completeBaseName());
    }
    names.sort();
    return names;
}

TEST_F(EveryQmlFile, HasANameOfItsOwn) {
    const QStringList names = FileNamesInTheTree();
    const auto twin = std::ranges::adjacent_find(names);
    EXPECT_TRUE(twin == names.end()) << "Two files are called " << qPrintable(*twin);
}

// Made under an inactive parent: bindings run, but no component wakes to ask for the managers.
TEST_F(EveryQmlFile, LoadsWithoutAWarning) {
    const Ref<QQuickItem> holder = Instantiate<QQuickItem>("Item { anchors.fill: parent; visible: false }");
    const auto place = [&](QObject* root) {
        root->setParent(holder.Get());
        const QObjectList topLevel = qobject_cast<Scene*>(root) ? root->children() : QObjectList{root};
        for (QObject* object : topLevel) {
            if (auto* const item = qobject_cast<QQuickItem*>(object)) {
                item->setParentItem(holder.Get());
            }
        }
    };

    for (const QString& name : FileNamesInTheTree()) {
        SCOPED_TRACE(qPrintable(name));
        const ObjectTemplate file = ObjectTemplate::Named(name);
        ASSERT_TRUE(file);
        EXPECT_EQ(file.Source()->errorString(), "");
        // A file in lower case is no type, but a fragment that only works inside its own control.
        if (name.front().isLower()) {
            continue;
        }
        Ref<QObject> root;
        EXPECT_NO_THROW(root = file.Create(place));
        StepFrames();
        Destroy(root);
        StepFrames();
    }
}

} // namespace
} // namespace Vexlin::Testing
