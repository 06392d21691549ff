#pragma once

#include "cards/views/MainCollectibleView.h"

namespace Vexlin::Testing {

/// A full card view that sorts what it draws as every card view does, without faces of its own.
class CardProbeView : public Collectibles::MainCollectibleView {
    Q_OBJECT
    QML_ELEMENT

public:
    using MainCollectibleView::MainCollectibleView;
};

} // namespace Vexlin::Testing
