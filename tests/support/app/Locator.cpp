/*
 * Turns a name for something on the screen into a search that runs anew at each call of Matches,
 * so a locator built early can still find an item that appears later. Where walks all items below
 * the stage and keeps those that pass a test. In and Nth copy the search of the locator that they
 * refine and narrow its result, so they can be chained.
 */
#include "tests/support/app/Locator.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/InputField.h"
#include "engine/objects/Engine.h"
#include "engine/records/StableSort.h"
#include "engine/typography/TextItem.h"

#include <QQmlProperty>

namespace Vexlin::Testing {
namespace {

QString Quoted(const QString& words) {
    return '"' + words + '"';
}

/// Asked of controls only, since asking gives an item an accessible role.
QString AccessibleName(QQuickItem* item) {
    // The attached name is resolved in the item's QML context. An item without one gets an empty
    // name, which Reads never matches.
    if (!qobject_cast<Selectable*>(item) || !qmlContext(item)) {
        return {};
    }
    return QQmlProperty::read(item, "Accessible.name", qmlContext(item)).toString();
}

// Runs of white space count as one blank, so a text broken over two lines still equals "Buy now".
// An empty text matches nothing, not even empty words.
bool Reads(const QString& shown, const QString& words) {
    return !shown.isEmpty() && shown.simplified().compare(words.simplified(), Qt::CaseInsensitive) == 0;
}

// Pairs compare by their first part, so rows come before columns. Rounding keeps a row together:
// heights 10.2 and 10.4 both become 10, and the left edge decides.
std::pair<int, int> ReadingOrder(const QQuickItem* item) {
    const QPoint corner = item->mapToItem(Engine::Stage(), {}).toPoint();
    return {corner.y(), corner.x()};
}

} // namespace

Locator::Locator(const QString& words)
    : Locator(Where(Quoted(words), [words](QQuickItem* item) {
          return item->objectName() == words || Reads(TextOf(item), words) ||
                 Reads(AccessibleName(item), words);
      })) {}

Locator Locator::Containing(const QString& words) {
    return Where("a text containing " + Quoted(words),
                 [words](QQuickItem* item) { return TextOf(item).contains(words, Qt::CaseInsensitive); });
}

// The tags of the translation are dropped because TextOf gives plain text to compare with. The
// translation is fetched here, not at each search.
Locator Locator::Term(const QString& term) {
    return RichText::Parse(I2Loc::Get(term)).text;
}

Locator Locator::In(const Locator& container) const {
    return {description + " in " + container.description, [search = search, container] {
                const QList<QQuickItem*> containers = container.Matches();
                QList<QQuickItem*> found = search();
                // An item is not its own ancestor, so the container itself is never among the
                // matches.
                found.removeIf([&](QQuickItem* item) {
                    return std::ranges::none_of(containers,
                                                [=](QQuickItem* outer) { return outer->isAncestorOf(item); });
                });
                return found;
            }};
}

Locator Locator::Nth(int index) const {
    return {QString("%1 (match %2)").arg(description).arg(index), [search = search, index] {
                QList<QQuickItem*> found = search();
                found.removeIf([](QQuickItem* item) { return !item->isVisible(); });
                StableSort(found, std::less(), ReadingOrder);
                // The index counts from 0, and one past the last match gives an empty list.
                return found.mid(index, 1);
            }};
}

QString Locator::TextOf(const QQuickItem* item) {
    if (const auto* const text = qobject_cast<const TextItem*>(item)) {
        return text->PlainText();
    }
    const auto* const field = qobject_cast<const InputField*>(item);
    return field ? field->DisplayText() : QString();
}

QList<QQuickItem*> Locator::ItemsOf(QQuickItem* root) {
    QList<QQuickItem*> items{root};
    for (QQuickItem* child : root->childItems()) {
        items += ItemsOf(child);
    }
    return items;
}

Locator Locator::Itself(const Ref<SceneObject>& object) {
    return {Quoted(object->Path()),
            [object] { return object ? QList{object->Item()} : QList<QQuickItem*>(); }};
}

Locator Locator::Where(const QString& description, std::function<bool(QQuickItem*)> matches) {
    return {description, [matches = std::move(matches)] {
                QList<QQuickItem*> found = ItemsOf(Engine::Stage());
                found.removeIf(std::not_fn(matches));
                return found;
            }};
}

} // namespace Vexlin::Testing
