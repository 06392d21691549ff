#include "engine/objects/AuthoredRef.h"

#include "engine/events/EngineLog.h"
#include "engine/objects/RequiredFields.h"
#include "engine/objects/Scene.h"
#include "engine/text/TypeName.h"

#include <QHash>
#include <QMetaProperty>
#include <QQmlListProperty>
#include <QtCore/private/qmetaobject_p.h>

#include <algorithm>

namespace Vexlin::Detail {
namespace {

/// The C++ class of an object. QML gives an object that declares properties of its own a type of its own,
/// made and freed with it, and a template file a type made as the file loads and freed as it is unloaded:
/// kept by such a type, the table would grow with every one, and a later type at a freed one's address
/// would be read with the fields of another class. Only a compiled class has a static call table.
const QMetaObject* DeclaredClass(const QMetaObject* type) {
    while (type->superClass() &&
           ((QMetaObjectPrivate::get(type)->flags & DynamicMetaObject) || !type->d.static_metacall)) {
        type = type->superClass();
    }
    return type;
}

/// The properties of a class that AUTHORED_REQUIRED, and the AUTHORED_EXPECTED forms, declared.
struct CheckedFields {
    QList<QMetaProperty> required;
    QList<QMetaProperty> expected;
};

/// Found once for each class.
const CheckedFields& CheckedFieldsOf(const QMetaObject* type) {
    static QHash<const QMetaObject*, CheckedFields> known;
    type = DeclaredClass(type);
    auto found = known.find(type);
    if (found == known.end()) {
        CheckedFields fields;
        for (int i = 0; i < type->classInfoCount(); ++i) {
            const QMetaClassInfo info = type->classInfo(i);
            const bool required = qstrcmp(info.name(), "RequiredField") == 0;
            if (required || qstrcmp(info.name(), "ExpectedField") == 0) {
                (required ? fields.required : fields.expected)
                    .append(type->property(type->indexOfProperty(info.value())));
            }
        }
        found = known.insert(type, fields);
    }
    return *found;
}

using SourceList = QQmlListProperty<QObject>;

/// Whether a reference or a template is set, or a list has entries and none of them is empty.
bool IsGiven(const QObject& owner, const QMetaProperty& field) {
    const QVariant value = field.read(&owner);
    if (value.metaType() != QMetaType::fromType<SourceList>()) {
        return value.value<QObject*>() != nullptr;
    }
    auto list = value.value<SourceList>();
    const qsizetype count = list.count(&list);
    for (qsizetype index = 0; index < count; ++index) {
        if (!list.at(&list, index)) {
            return false;
        }
    }
    return count > 0;
}

QString Describe(const QObject& owner) {
    const Ref<SceneObject> object = SceneObject::Of(const_cast<QObject*>(&owner));
    if (!object) {
        return QString("the %1 outside any scene").arg(DeclaredClass(owner.metaObject())->className());
    }
    const Ref<Scene> scene = object->GetScene();
    return QString("the %1 on \"%2\" in the scene \"%3\"")
        .arg(DeclaredClass(owner.metaObject())->className(), object->Path(),
             scene ? scene->Name() : QString());
}

} // namespace

void ReportWrongType(const char* field, const QObject* given, const std::type_info& wantedPointer) {
    EngineLog::Error(QString("The authored field \"%1\" needs a %2, but was given the %3 \"%4\".")
                         .arg(field, FullTypeName(wantedPointer).chopped(1), given->metaObject()->className(),
                              given->objectName()));
}

bool HasRequiredFields(const QObject& owner) {
    return std::ranges::all_of(CheckedFieldsOf(owner.metaObject()).required, [&](const QMetaProperty& field) {
        return field.read(&owner).value<QObject*>() != nullptr;
    });
}

void CheckRequiredFields(const QObject& owner) {
    for (const QMetaProperty& field : CheckedFieldsOf(owner.metaObject()).required) {
        if (!field.read(&owner).value<QObject*>()) {
            EngineLog::Error(QString("%1\"%2\" of %3 is not set, so it does nothing.")
                                 .arg(UnsetRequiredFieldReport, field.name(), Describe(owner)));
        }
    }
}

void CheckExpectedFields(const QObject& owner) {
    for (const QMetaProperty& field : CheckedFieldsOf(owner.metaObject()).expected) {
        if (!IsGiven(owner, field)) {
            // Worded as the owner's own warning of a setting it lacks, with where the gap is.
            const QString type = QString(DeclaredClass(owner.metaObject())->className()).section("::", -1);
            EngineLog::Warning(
                QString("%1 has invalid '%2' value: it is not given to %3, which goes on without it.")
                    .arg(type, field.name(), Describe(owner)));
        }
    }
}

} // namespace Vexlin::Detail
