/*
 * Walks the resource tree on another thread and filters the resulting list by suffix. The first
 * filter waits for the walk and takes its result into a static list, which later calls read.
 */
#include "engine/objects/ResourceFiles.h"

#include <QCoreApplication>
#include <QDirIterator>

#include <future>

namespace Vexlin {
namespace {

QStringList ListFiles() {
    QStringList files;
    for (QDirIterator entries(":/", QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
        QString path = entries.next();
        if (!path.startsWith(":/qt-project.org/")) {
            files.append(std::move(path));
        }
    }
    return files;
}

std::future<QStringList> listing;

const QStringList& All() {
    static const QStringList files = [] {
        // Starts the walk if nobody did before, so that there is a result to get. A future gives
        // its result once, hence the static.
        ResourceFiles::ListAhead();
        return listing.get();
    }();
    return files;
}

} // namespace

void ResourceFiles::ListAhead() {
    if (!listing.valid()) {
        listing = std::async(std::launch::async, &ListFiles);
        // A run that ends before its first scene must not let the resources go while the thread reads them.
        qAddPostRoutine([] {
            // No longer valid once `All` has taken the result, and then there is nothing to wait
            // for.
            if (listing.valid()) {
                listing.wait();
            }
        });
    }
}

QStringList ResourceFiles::WithSuffix(QStringView suffix) {
    QStringList found;
    for (const QString& path : All()) {
        if (path.endsWith(suffix, Qt::CaseInsensitive)) {
            found.append(path);
        }
    }
    return found;
}

} // namespace Vexlin
