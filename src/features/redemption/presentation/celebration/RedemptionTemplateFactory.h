#pragma once

#include "core/assets/VexlinAssetReference.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/text/TypeName.h"
#include "features/redemption/presentation/celebration/RedemptionSequenceStep.h"

#include <QHash>

#include <optional>

namespace Vexlin::Redemption {

/// One themed variant of a step template: `RedemptionSequencePair { key: "MysteryBox"; sequence: "..." }`.
class RedemptionSequencePair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    const QString& Key() const { return key; }
    const TemplateReference& Sequence() const { return sequence; }

private:
    AUTHORED(QString, key);
    AUTHORED_ASSET(ObjectTemplate, sequence);
};

/// One template key of a kind, with its default asset and its theme overrides.
class RedemptionSequenceTemplate : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    const QString& Key() const { return key; }

    /// The override's asset when the theme has one, else the default; `meta` labels the load's log lines.
    Task<ObjectTemplate> GetTemplateAsync(QString meta, QString overrideKey, CancellationToken token = {});
    ObjectTemplate GetTemplate(const QString& meta, const QString& overrideKey);
    void ReleaseTemplate(const QString& overrideKey);

private:
    const QHash<QString, TemplateReference>& OverrideLookup();
    TemplateReference Select(const QString& overrideKey);

    AUTHORED(QString, key);
    AUTHORED_ASSET(ObjectTemplate, sequence);
    AUTHORED_LIST(RedemptionSequencePair, overrides);

    std::optional<QHash<QString, TemplateReference>> overrideLookup;
};

/// The templates of one celebration kind, found by template key. The kinds' groups differ only by name,
/// which their log lines carry.
class RedemptionTemplateGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// The asset (not an instance) for `key`, falling back to `defaultKey` with a warning; none when neither
    /// is there.
    Task<ObjectTemplate> GetTemplateAsync(QString key, QString overrideKey, QString defaultKey,
                                          CancellationToken token = {});
    ObjectTemplate GetTemplate(const QString& key, const QString& overrideKey, const QString& defaultKey);
    /// Gives back the asset that the same keys selected.
    void ReleaseTemplate(const QString& key, const QString& overrideKey, const QString& defaultKey);

    const QHash<QString, Ref<RedemptionSequenceTemplate>>& TemplateLookup();

private:
    struct Selection {
        Ref<RedemptionSequenceTemplate> found;
        QString label;
    };

    std::optional<Selection> Select(const QString& key, const QString& overrideKey, const QString& defaultKey,
                                    bool quiet);
    QString GroupName() const;

    AUTHORED_LIST(RedemptionSequenceTemplate, templates);

    std::optional<QHash<QString, Ref<RedemptionSequenceTemplate>>> templateLookup;
};

class FlowRedemptionTemplateGroup : public RedemptionTemplateGroup {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionTemplateGroup::RedemptionTemplateGroup;
};

class CurrencyRedemptionTemplateGroup : public RedemptionTemplateGroup {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionTemplateGroup::RedemptionTemplateGroup;
};

class ContainerRedemptionTemplateGroup : public RedemptionTemplateGroup {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionTemplateGroup::RedemptionTemplateGroup;
};

class AvatarRedemptionTemplateGroup : public RedemptionTemplateGroup {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionTemplateGroup::RedemptionTemplateGroup;
};

class UserTitleRedemptionTemplateGroup : public RedemptionTemplateGroup {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionTemplateGroup::RedemptionTemplateGroup;
};

class TrophyRedemptionTemplateGroup : public RedemptionTemplateGroup {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionTemplateGroup::RedemptionTemplateGroup;
};

class SummaryRedemptionTemplateGroup : public RedemptionTemplateGroup {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionTemplateGroup::RedemptionTemplateGroup;
};

class UpgradeRedemptionTemplateGroup : public RedemptionTemplateGroup {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionTemplateGroup::RedemptionTemplateGroup;
};

/// Turns a celebration kind and a step record into a live step: picks the authored template by kind, the
/// record's key and its theme, loads it, instantiates it under a parent, and later gives the load back.
class RedemptionTemplateFactory : public MonoBehaviourSingleton<RedemptionTemplateFactory> {
    Q_OBJECT
    QML_ELEMENT

public:
    using MonoBehaviourSingleton::MonoBehaviourSingleton;

    /// A new step of type `ST` under `parent`, or none: no template, a template of another kind, or a token
    /// cancelled meanwhile. Each step made needs one `Release` with the same kind and record.
    template <class ST>
    Task<Ref<ST>> CreateAsync(RedemptionCelebrationType type, RedemptionStepDataPtr data, Ref<QObject> parent,
                              CancellationToken token = {});
    /// A step of the class that the kind's templates hold.
    Task<Ref<RedemptionSequenceStep>> CreateStepOfKindAsync(RedemptionCelebrationType type,
                                                            RedemptionStepDataPtr data, Ref<QObject> parent,
                                                            CancellationToken token = {});
    void Release(RedemptionCelebrationType type, const RedemptionStepData& data);

    Ref<ContainerRedemptionTemplateGroup> ContainerTemplates() const { return containerTemplates; }

private:
    Task<Ref<RedemptionSequenceStep>> CreateStepAsync(RedemptionCelebrationType type,
                                                      RedemptionStepDataPtr data, Ref<QObject> parent,
                                                      CancellationToken token, QString stepType,
                                                      const QMetaObject* expected);
    /// The group and the key that an unknown key falls back to.
    std::pair<Ref<RedemptionTemplateGroup>, QString> GroupOf(RedemptionCelebrationType type) const;

    AUTHORED_REF(FlowRedemptionTemplateGroup, themeTemplates);
    AUTHORED_REF(CurrencyRedemptionTemplateGroup, currencyTemplates);
    AUTHORED_REF(ContainerRedemptionTemplateGroup, containerTemplates);
    AUTHORED_REF(AvatarRedemptionTemplateGroup, avatarTemplates);
    AUTHORED_REF(UserTitleRedemptionTemplateGroup, userTitleTemplates);
    AUTHORED_REF(TrophyRedemptionTemplateGroup, trophyTemplates);
    AUTHORED_REF(SummaryRedemptionTemplateGroup, summaryTemplates);
    /// Experience is shown with currency steps, from templates of its own.
    AUTHORED_REF(CurrencyRedemptionTemplateGroup, progressTemplates);
    AUTHORED_REF(UpgradeRedemptionTemplateGroup, upgradeTemplates);
};

template <class ST>
Task<Ref<ST>> RedemptionTemplateFactory::CreateAsync(RedemptionCelebrationType type,
                                                     RedemptionStepDataPtr data, Ref<QObject> parent,
                                                     CancellationToken token) {
    const Ref<RedemptionSequenceStep> step =
        co_await CreateStepAsync(type, std::move(data), std::move(parent), std::move(token),
                                 FullTypeName<ST>().replace("::", "."), &ST::staticMetaObject);
    co_return step.template As<ST>();
}

} // namespace Vexlin::Redemption
