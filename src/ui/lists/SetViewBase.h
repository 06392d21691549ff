#pragma once

#include "core/localization/I2Loc.h"
#include "engine/objects/Component.h"
#include "engine/typography/RichText.h"
#include "engine/typography/TextItem.h"
#include "ui/utility/UIUtility.h"

#include <memory>

namespace Vexlin::Lists {

/// The labels of a view of one collection: its name and when it last changed.
class SetViewCore : public Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// A view without one of its labels shows the other.
    AUTHORED_EXPECTED(TextItem, nameText);
    AUTHORED_EXPECTED(TextItem, timeText);
    /// The term of the change time; it takes the time as its one argument.
    AUTHORED(QString, timeTerm, "Sets/MODIFIED_AT");
};

/// A view that shows one collection, of a record that has `Name()` and `UpdateTime()`. Names are users'
/// words and show as written. `TCore` adds the fields that a family of such views shares.
template <class TCollectionInfo, class TCore = SetViewCore>
class SetViewBase : public TCore {
public:
    using InfoPtr = std::shared_ptr<TCollectionInfo>;

    void Show(const InfoPtr& shown) {
        data = shown;
        this->SetActive(true);
        UpdateView(data);
    }

    virtual void Hide() {
        data.reset();
        this->SetActive(false);
    }

    const InfoPtr& Data() const { return data; }

protected:
    virtual void UpdateView(const InfoPtr& shown) {
        if (!shown) {
            this->nameText.SetText(QString("-"));
            this->timeText.SetText(QString("-"));
            return;
        }
        this->nameText.SetText(RichText::Escape(shown->Name()));
        this->timeText.SetText(
            I2Loc::Get(this->timeTerm, {UIUtility::FormatToDateAndTimeEST(shown->UpdateTime())}));
    }

    InfoPtr data;
};

} // namespace Vexlin::Lists
