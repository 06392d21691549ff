#pragma once

#include "core/localization/StringAndParams.h"
#include "engine/objects/Component.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

/// The numbered text slots of a design component. It remembers what each shows, to render it again when the
/// language changes.
class GenericComponentView : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// An empty text hides its slot. A slot that does not exist is ignored.
    void SetText(int index, const StringAndParams& text);
    /// Slots beyond the list are cleared.
    void SetTexts(const QList<StringAndParams>& list);

protected:
    void Awake() override;

private:
    void OnLanguageChanged();

    AUTHORED_LIST(TextItem, texts);
    /// A term for each slot, shown unless the slot is given a text before the view wakes. "" skips a slot.
    AUTHORED(QStringList, appliedConfigurationTerms);

    QMap<int, StringAndParams> stringAndParamsMap;
};

} // namespace Vexlin
