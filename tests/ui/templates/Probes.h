/*
 * Supplies the smallest set of template classes the template tests can run: a model, a view, a
 * controller and a factory, tied together by ProbeTemplates. The factory builds a view from a
 * model; the view notes the shown name and gathers loading tasks from its field group and from the
 * onBuild hook.
 */
#pragma once

#include "ui/fields/PropertyFieldEvaluatorGroup.h"
#include "ui/templates/TemplateFactoryBase.h"

#include <functional>

namespace Vexlin::Testing {

using namespace Templates;

enum class ProbeProperty { Name, Rarity, IsFoil, Art };

/// A card-like model with a template id of its choice.
class ProbeModel : public ITemplatableModel, public Fields::PropertyFieldModel<ProbeProperty> {
public:
    explicit ProbeModel(QString id, QString templateId = {})
        : id(std::move(id)), templateId(std::move(templateId)) {}

    QString Id() const override { return id; }
    // An unnamed model with id "7" is shown as "Card 7", the text tests look for.
    QString Name() const override { return name.isEmpty() ? "Card " + id : name; }
    QString UITemplateId() const override { return templateId; }
    QString MeshTemplateId() const override { return templateId; }
    // Properties other than Name are looked up in values under the enumerator's own name, so a
    // test sets "IsFoil" to feed ProbeProperty::IsFoil.
    Value GetPropertyFieldValue(ProbeProperty key) const override {
        return key == ProbeProperty::Name ? Value(Name()) : values.Get(EnumName(key));
    }

    StringMap<Value> values;
    QString name;
    QString id;
    QString templateId;
};

/// A view that shows the model's name and adds whatever loading tasks the test asks for.
class ProbeView : public TemplateView {
    Q_OBJECT
    QML_ELEMENT

public:
    using TemplateView::TemplateView;
    // Static, so it acts on every ProbeView built while it is set and outlasts a test. Fixtures
    // clear it in TearDown.
    static inline std::function<void(ProbeView&)> onBuild;

    void Build(const TemplatableModelPtr& model, const CreationDataPtr& creationData) override {
        TemplateView::Build(model, creationData);
        shownName = model->Name();
        // Views that carry bindings wait for them, as the item views do.
        if (const Ref<Fields::PropertyFieldEvaluatorGroup> group =
                GetComponent<Fields::PropertyFieldEvaluatorGroup>()) {
            AddLoadingTasks(group->Evaluate(std::dynamic_pointer_cast<Fields::IPropertyFieldModel>(model)));
        }
        if (onBuild) {
            onBuild(*this);
        }
    }

    void Cleanup() override {
        TemplateView::Cleanup();
        if (const Ref<Fields::PropertyFieldEvaluatorGroup> group =
                GetComponent<Fields::PropertyFieldEvaluatorGroup>()) {
            group->Cleanup();
        }
        // An empty shownName is how tests see that a view was cleaned up.
        shownName.clear();
    }

    QString shownName;
};

// Declared ahead because ProbeTemplates names both classes, while their base classes take
// ProbeTemplates as an argument.
class ProbeController;
class ProbeFactory;

struct ProbeTemplates {
    using Factory = ProbeFactory;
    using Controller = ProbeController;
    using View = ProbeView;
    using SubView = ProbeView;
    using Model = ProbeModel;
    using CreationData = TemplateCreationData;
};

class ProbeController : public TemplateController<ProbeTemplates> {
    Q_OBJECT
    QML_ELEMENT

public:
    using TemplateController::TemplateController;
};

class ProbeFactory : public TemplateFactory<ProbeTemplates> {
    Q_OBJECT
    QML_ELEMENT

public:
    using TemplateFactory::TemplateFactory;
};

} // namespace Vexlin::Testing
