/*
 * Duplicates a live scene object by making a fresh one of the same QML type and writing the
 * original's property values over it. CopyObject derives the type name from the object's class and
 * instantiates it through ObjectTemplate, then CopyTree walks both trees side by side, pairing
 * objects by position and class.
 */
#include "engine/objects/ObjectCopy.h"

#include "engine/events/EngineLog.h"
#include "engine/objects/Engine.h"
#include "engine/objects/ObjectTemplate.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRegularExpression>
#include <private/qqmlmetatype_p.h>

namespace Vexlin {

namespace {

/// Properties that place an object in its tree, which the copy gets from its own parent.
const QSet<QByteArray>& TreeProperties() {
    static const QSet<QByteArray> names{"parent", "data",        "children", "resources",
                                        "states", "transitions", "anchors",  "visibleChildren",
                                        "layer",  "objectName"};
    return names;
}

/// The name by which QML knows the type of an object: a file's name, a C++ element's class name.
QString QmlTypeName(const QObject& object) {
    if (const QQmlType type = QQmlMetaType::qmlType(object.metaObject());
        type.isValid() && !type.isComposite()) {
        return type.elementName();
    }
    QString name = QString::fromLatin1(object.metaObject()->className());
    // Classes generated for QML files end in a number: Card_QMLTYPE_12 becomes Card. A namespace
    // goes next, and QQuickRectangle ends as Rectangle.
    name.remove(QRegularExpression("_QML(TYPE)?_[0-9]+$"));
    name = name.section("::", -1);
    if (name.startsWith("QQuick")) {
        name.remove(0, 6);
    }
    return name;
}

void CopyValues(const QObject& from, QObject& to) {
    const QMetaObject* meta = from.metaObject();
    for (int index = 0; index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        // A list property is a handle on the object it was read from, so its value is of no use to
        // another.
        if (!property.isWritable() || !property.isStored() || TreeProperties().contains(property.name()) ||
            QByteArray(property.typeName()).startsWith("QQmlListProperty")) {
            continue;
        }
        // A pointer is copied as it is: the copy refers to the same object as the original does.
        to.setProperty(property.name(), property.read(&from));
    }
}

/// The objects of the same classes in the same order are taken to be the ones the type made.
void CopyTree(const QObject& from, QObject& to) {
    CopyValues(from, to);
    const QObjectList fromChildren = from.children();
    const QObjectList toChildren = to.children();
    // With three children against two, indexes 0 and 1 are compared and the third is left out. A
    // pair of differing classes is skipped without shifting the later ones.
    for (int index = 0; index < std::min(fromChildren.size(), toChildren.size()); ++index) {
        if (fromChildren[index]->metaObject() == toChildren[index]->metaObject()) {
            CopyTree(*fromChildren[index], *toChildren[index]);
        }
    }
    const auto* fromItem = qobject_cast<const QQuickItem*>(&from);
    auto* toItem = qobject_cast<QQuickItem*>(&to);
    if (!fromItem || !toItem) {
        return;
    }
    // A visual child may have another QObject parent, which the loop above would miss. One found
    // in both lists is written twice.
    const QList<QQuickItem*> fromItems = fromItem->childItems();
    const QList<QQuickItem*> toItems = toItem->childItems();
    for (int index = 0; index < std::min(fromItems.size(), toItems.size()); ++index) {
        if (fromItems[index]->metaObject() == toItems[index]->metaObject()) {
            CopyTree(*fromItems[index], *toItems[index]);
        }
    }
}

} // namespace

Ref<SceneObject> CopyObject(const Ref<SceneObject>& original, const Ref<QObject>& parent) {
    if (!original) {
        return {};
    }
    const QString typeName = QmlTypeName(*original->Item());
    auto* const component = new QQmlComponent(Engine::Qml(), Engine::Qml());
    component->setData("import QtQuick; import Vexlin; " + typeName.toUtf8() + " {}",
                       QUrl("qrc:/copy/Copy.qml"));
    if (!component->isReady()) {
        EngineLog::Error("Could not copy '" + original->Name() + "': its type " + typeName +
                         " cannot be made");
        component->deleteLater();
        return {};
    }
    // Made hidden so that its components do not wake on the type's default values; the original's
    // visibility comes with the other properties in CopyTree.
    const Ref<SceneObject> copy = ObjectTemplate(component).Instantiate(parent, {{"visible", false}});
    // The engine owned the component until now; from here it is deleted with the copy. It joins
    // the end of the child list, so the indexes that CopyTree pairs by do not move.
    component->setParent(copy->Item());
    CopyTree(*original->Item(), *copy->Item());
    copy->SetName(original->Name());
    return copy;
}

} // namespace Vexlin
