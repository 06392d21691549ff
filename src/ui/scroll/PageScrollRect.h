#pragma once

#include "engine/controls/ScrollRect.h"

namespace Vexlin {

/// A horizontal list of pages, each as wide as the view, that settles on one page after every drag.
class PageScrollRect : public ScrollRect {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScrollRect::ScrollRect;

    /// Once a page has been settled on, with its index.
    Event<int> PageSelected;
    /// With the signed fraction of a page by which the list has left the selected one (towards the next is
    /// positive), and the selected page.
    Event<float, int> Scrolled;

    int CurrentPage() const { return currentPage; }
    /// Slides there, and selects it on arrival.
    void JumpToPage(int index);

    OBSERVABLE(int, pageCount, PageCount, 1);
    /// The share of a page by which a quick swipe is enough to turn it.
    AUTHORED(float, flickDistance, 0.15F);

protected:
    void OnEndDrag(PointerEventData& event) override;
    void LateUpdate() override;

private:
    float PagePosition() const;
    void Select(int index);

    int currentPage = 0;
    std::optional<int> target = 0;
    bool announced = false;
    float lastPosition = -1;
};

} // namespace Vexlin
