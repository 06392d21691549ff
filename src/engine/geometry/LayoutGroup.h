#pragma once

#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/UiElement.h"

#include <QPointer>

#include <vector>

namespace Vexlin {

/// The base of items that arrange their active children. A pass measures and arranges the widths, then the
/// heights, and the preferred size becomes the group's implicit size. Positions run from the top left, as in
/// Qt.
///
/// A child that is anchored to fill the group is left alone, which is how a group gets a background.
class LayoutGroup : public UiElement {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(float leftPadding READ LeftPadding WRITE SetLeftPadding NOTIFY paddingChanged)
    Q_PROPERTY(float rightPadding READ RightPadding WRITE SetRightPadding NOTIFY paddingChanged)
    Q_PROPERTY(float topPadding READ TopPadding WRITE SetTopPadding NOTIFY paddingChanged)
    Q_PROPERTY(float bottomPadding READ BottomPadding WRITE SetBottomPadding NOTIFY paddingChanged)

public:
    /// For the sides that have no padding of their own.
    OBSERVABLE(float, padding, Padding, 0);
    /// Where the children sit when they do not fill the group.
    OBSERVABLE(Qt::Alignment, childAlignment, ChildAlignment, Qt::AlignLeft | Qt::AlignTop);

    explicit LayoutGroup(QQuickItem* parent = nullptr);
    ~LayoutGroup() override;

    float LeftPadding() const { return leftPadding.value_or(Padding()); }
    float RightPadding() const { return rightPadding.value_or(Padding()); }
    float TopPadding() const { return topPadding.value_or(Padding()); }
    float BottomPadding() const { return bottomPadding.value_or(Padding()); }
    void SetLeftPadding(float value) { SetSide(leftPadding, value); }
    void SetRightPadding(float value) { SetSide(rightPadding, value); }
    void SetTopPadding(float value) { SetSide(topPadding, value); }
    void SetBottomPadding(float value) { SetSide(bottomPadding, value); }

    /// Asks for a pass before the next frame is drawn. `LayoutRebuilder` runs it at once.
    void SetDirty();

    /// The result of the last pass.
    const LayoutSizes& Sizes(Axis axis) const { return sizes[std::size_t(axis)]; }

    /// What `item` asks for: its wishes, and where it has none its own size, or that of its content if it is
    /// flexible or has been sized by its group.
    static LayoutSizes SizesOf(const QQuickItem* item, Axis axis);
    /// The same, for wishes of `item` that the caller has read already.
    static LayoutSizes SizesOf(const QQuickItem* item, Axis axis, const LayoutSizes& wishes);

    /// Whether the parent of `item` places it: a layout group, or one of Qt's layouts or positioners.
    static bool IsArranged(QQuickItem* item);

    /// Asks a pass of each group to whose child a script has given its first `Layout` wishes since the last
    /// call, which the window makes as its layouts settle. Qt makes a child's wishes as a script first names
    /// them, and tells the group nothing.
    static void HearLateWishes();

protected:
    /// What the group needs along the axis, padding included.
    virtual LayoutSizes Measure(Axis axis) = 0;
    /// Places the children along the axis.
    virtual void Arrange(Axis axis) = 0;

    /// The children that take part in the running pass.
    const std::vector<QQuickItem*>& LaidOutChildren() const { return laidOut; }

    void SetChildAlongAxis(QQuickItem* child, Axis axis, float position, float size);

    float Length(Axis axis) const;
    float StartPadding(Axis axis) const;
    float TotalPadding(Axis axis) const;
    /// 0, 0.5 or 1 for children aligned to the start, the middle or the end.
    float AlignmentOn(Axis axis) const;
    /// The same for a child with a `Layout.alignment` along the axis.
    static std::optional<float> OwnAlignment(const QQuickItem* child, Axis axis);
    /// Where content of this length (without padding) starts.
    float StartOffset(Axis axis, float contentLength) const;

    void OnEnable() override;
    void OnDimensionsChange() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    class ChildListener;
    class LateWishesWatch;

    /// A size that the group gave a child, and the size that the child had chosen for itself before.
    struct Override {
        float given = 0;
        std::optional<float> own;
    };

    static bool TakesPart(QQuickItem* child);
    static float NaturalSize(const QQuickItem* item, Axis axis);
    void SetSide(std::optional<float>& side, float value);
    void Watch(QQuickItem* child);
    void Forget(QQuickItem* child);
    void CollectChildren();
    /// Hears a child's wishes change, once however often it is asked.
    void HearWishes(QQuickLayoutAttached* wishes);
    /// Whether a child that takes part has wishes that this group does not hear yet.
    bool HasUnheardWishes() const;
    void RunPass();
    Q_SLOT void OnChildChanged();

    std::unique_ptr<ChildListener> childListener;
    std::vector<QQuickItem*> laidOut;
    /// The children's wishes whose changes this group hears.
    std::vector<QPointer<QQuickLayoutAttached>> heardWishes;
    std::array<LayoutSizes, 2> sizes;
    std::array<QHash<const QQuickItem*, Override>, 2> overrides;
    std::optional<float> leftPadding;
    std::optional<float> rightPadding;
    std::optional<float> topPadding;
    std::optional<float> bottomPadding;
    bool inPass = false;
    /// Among the groups that `HearLateWishes` looks at.
    bool mayHaveLateWishes = false;
};

} // namespace Vexlin
