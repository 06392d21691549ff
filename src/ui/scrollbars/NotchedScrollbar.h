#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class NotchedScrollbarPip;

/// A pip for every item, the current one selected; tapping a pip asks for its item. The pips are made under
/// the bar's object.
class NotchedScrollbar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using SelectIndex = OwnedCallback<int>;

    /// One pip per item, `startIndex` selected; taps report through `onSelectIndex`.
    virtual void Init(int totalCount, int startIndex, SelectIndex onSelectIndex);
    virtual void SetIndex(int index);
    int PipCount() const { return int(pips.size()); }

protected:
    void Awake() override {}
    void SelectIndexOf(int index) const;

    SelectIndex onSelectIndex;

private:
    AUTHORED_TEMPLATE(pipTemplate);

    QList<Ref<NotchedScrollbarPip>> pips;
};

} // namespace Vexlin
