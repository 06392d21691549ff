#pragma once

#include "engine/objects/SceneObject.h"

#include <functional>

namespace Vexlin::Testing {

/// How a journey names something on the screen. A plain string is the whole of a text (without its tags, in
/// any letter case), an object name or an accessible name.
class Locator {
public:
    Locator(const QString& words);
    Locator(const char* words) : Locator(QString(words)) {}

    /// An object that the test already holds.
    template <class T>
    Locator(const Ref<T>& object) : Locator(Itself(SceneObject::Of(object))) {}

    /// A text that has these words in it.
    static Locator Containing(const QString& words);
    /// The translation of a term.
    static Locator Term(const QString& term);

    /// Only inside what `container` names.
    Locator In(const Locator& container) const;
    /// The match with this index among the active ones, from the top left to the bottom right.
    Locator Nth(int index) const;

    /// Hidden ones too.
    QList<QQuickItem*> Matches() const { return search(); }
    const QString& Description() const { return description; }

    /// What a text or an input field shows; null for other items.
    static QString TextOf(const QQuickItem* item);
    /// `root` and all below it, depth first.
    static QList<QQuickItem*> ItemsOf(QQuickItem* root);

private:
    using Search = std::function<QList<QQuickItem*>()>;

    Locator(QString description, Search search)
        : description(std::move(description)), search(std::move(search)) {}

    static Locator Itself(const Ref<SceneObject>& object);
    static Locator Where(const QString& description, std::function<bool(QQuickItem*)> matches);

    QString description;
    Search search;
};

} // namespace Vexlin::Testing
