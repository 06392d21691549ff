#pragma once

#include "ui/navigation/UrlBuilder.h"

namespace Vexlin {

/// The screens that the user can go back through, and the titles that caption their back buttons. It unloads
/// the scenes of the entries that it drops in bulk.
class BackStack {
public:
    int Size() const { return int(entries.size()); }
    /// The current screen, and the one below it; null if there is none.
    UrlBuilderPtr Top() const { return entries.value(entries.size() - 1); }
    UrlBuilderPtr BelowTop() const { return entries.value(entries.size() - 2); }

    void Push(const UrlBuilderPtr& url) { entries.append(url); }

    /// True if the entry was there and no entry above it shows its scene, which may then be unloaded.
    bool Remove(const UrlBuilderPtr& url);

    /// Drops all but the top entry, and marks that to go once it has been left.
    void Clear();

    /// Keeps only the newest entries and titles.
    void Trim(int limit);

    /// Spares a scene from being unloaded by `Clear`.
    void KeepLoaded(const QString& scene) { doNotDestroyOnNavigation.append(scene); }

    /// The newest is last. A title may be empty.
    QStringList titles;

private:
    bool Shows(const QString& scene, qsizetype fromIndex = 0) const;

    QList<UrlBuilderPtr> entries;
    QStringList doNotDestroyOnNavigation;
};

} // namespace Vexlin
