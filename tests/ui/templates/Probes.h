#pragma once

#include "ui/templates/TemplateFactoryBase.h"

#include <functional>

namespace Vexlin::Testing {

using namespace Templates;

/// A card-like model with a template id of its choice.
class ProbeModel : public ITemplatableModel {
public:
    explicit ProbeModel(QString id, QString templateId = {})
        : id(std::move(id)), templateId(std::move(templateId)) {}

    QString Id() const override { return id; }
    QString Name() const override { return "Card " + id; }
    QString UITemplateId() const override { return templateId; }
    QString MeshTemplateId() const override { return templateId; }

    QString id;
    QString templateId;
};

/// A view that shows the model's name and adds whatever loading tasks the test asks for.
class ProbeView : public TemplateView {
    Q_OBJECT
    QML_ELEMENT

public:
    using TemplateView::TemplateView;
    static inline std::function<void(ProbeView&)> onBuild;

    void Build(const TemplatableModelPtr& model, const CreationDataPtr& creationData) override {
        TemplateView::Build(model, creationData);
        shownName = model->Name();
        if (onBuild) {
            onBuild(*this);
        }
    }

    void Cleanup() override {
        TemplateView::Cleanup();
        shownName.clear();
    }

    QString shownName;
};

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
