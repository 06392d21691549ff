#pragma once

#include "core/events/TaskOutcome.h"
#include "engine/records/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace Vexlin::Templates {

enum class TemplateType { UITemplate = 0, MeshTemplate = 1 };
enum class TemplateSize { Small = 0, Normal = 1 };

/// How an item is to be built. New creation data asks for a small flat item; families add options of their
/// own.
class TemplateCreationData : public virtual ValueObject {
public:
    TemplateType Type = TemplateType::UITemplate;
    TemplateSize Size = TemplateSize::Small;

    virtual bool Equals(const TemplateCreationData* other) const {
        if (!other) {
            return false;
        }
        return other == this || (Type == other->Type && Size == other->Size);
    }
};

using CreationDataPtr = std::shared_ptr<TemplateCreationData>;

/// Which sub-template builds one sub-view of an item.
struct SubTemplateRef {
    QString SubTemplateKey;
    QString TemplateId;
};

/// What every templated item's model tells the factory.
class ITemplatableModel : public virtual ValueObject {
public:
    virtual QString Id() const = 0;
    virtual QString Name() const = 0;
    virtual QString UITemplateId() const = 0;
    virtual QString MeshTemplateId() const = 0;
    /// By sub-view id, in the order the item's views build them.
    virtual StringMap<SubTemplateRef> SubTemplates() const { return {}; }
};

using TemplatableModelPtr = std::shared_ptr<ITemplatableModel>;

/// The outcome of a loading phase: whether every task succeeded, and every error text any of them gave.
struct PhaseOutcome {
    bool success = false;
    QStringList errors;

    /// Copies of one outcome, made once: every card given up mid-load reports it.
    static PhaseOutcome Cancelled() {
        static const PhaseOutcome cancelled{false, {QStringLiteral("Cancelled")}};
        return cancelled;
    }
    bool operator==(const PhaseOutcome&) const = default;
};

} // namespace Vexlin::Templates
