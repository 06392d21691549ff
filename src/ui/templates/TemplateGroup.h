#pragma once

#include "core/assets/VexlinAssetReference.h"
#include "core/config/GameConfig.h"
#include "engine/tasks/Task.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin::Templates {

/// One look of a family: the object templates of its normal and small views, under the id models name.
class Template : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // QML keeps `id` for itself.
    AUTHORED(QString, templateId);
    AUTHORED_ASSET(ObjectTemplate, normalView);
    /// May be left empty: small items then use the normal view.
    AUTHORED_ASSET(ObjectTemplate, smallView);
};

/// The sub-view looks under one sub-template type key.
class SubTemplateGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// Preloads every view of the group's templates; false when any could not be had.
    Task<bool> LoadTemplates(QString parentStr, CancellationToken token) const;

    AUTHORED(QString, key);
    AUTHORED_LIST(Template, templates);
};

/// The template id used for a sub-template type key when the wanted one is missing.
class SubTemplatePair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, typeKey);
    AUTHORED(QString, templateId);
};

/// Where a family's looks are authored: the controller object templates of both presentation types, the view
/// templates of each, and the groups of sub-view templates. Every family's groups are of this one kind.
class TemplateGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// Preloads every view of the group; false when any could not be had or the load was cancelled.
    Task<bool> LoadTemplatesAsync(QString parentStr, CancellationToken token) const;

    /// An edition's group may leave either root unset.
    AUTHORED_ASSET(ObjectTemplate, uiControllerRoot);
    AUTHORED_ASSET(ObjectTemplate, meshControllerRoot);
    AUTHORED_LIST(Template, uiTemplates);
    AUTHORED_LIST(Template, meshTemplates);
    AUTHORED_LIST(SubTemplateGroup, subTemplates);
};

/// One edition's group.
class AppTemplateGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    GameConfig::AppName App() const;

    /// The edition's name, as `GameConfig` spells it.
    AUTHORED(QString, app);
    AUTHORED_REF(TemplateGroup, templateGroup);
};

} // namespace Vexlin::Templates
