/*
 * Sums the resident size of the mappings in /proc/self/smaps by kind, then appends the glibc
 * allocator's totals and, when there is a cache manager, how full the picture caches are, as one
 * line of text. A mapping's header line sets the current kind and the Rss line after it is added
 * to that kind, so the lines must be taken in file order. Nothing is kept between calls.
 */
#include "tests/bench/ResidentParts.h"

#include "core/images/MemoryCacheManager.h"

#include <QFile>

#include <malloc.h>

#include <cstdio>
#include <map>

namespace Vexlin::Bench {
namespace {

// The sizes in smaps are in kB, those of the allocator in bytes, hence two divisors.
constexpr double KilobytesPerMegabyte = 1024;
constexpr double BytesPerMegabyte = 1024.0 * 1024.0;

QString Megabytes(double bytes) {
    return QString::number(bytes / BytesPerMegabyte, 'f', 1);
}

/// The kind of a mapping by its name in /proc/self/smaps.
QByteArray KindOf(const QByteArray& name) {
    if (name.isEmpty()) {
        return "anonymous";
    }
    if (name == "[heap]") {
        return "heap";
    }
    if (name.startsWith("[stack")) {
        return "stacks";
    }
    // Comes before the library test, so that /dev/shm/x.so counts as shared.
    if (name.startsWith("/SYSV") || name.startsWith("/dev/") || name.startsWith("/memfd:")) {
        return "shared";
    }
    if (name.endsWith(".qmlc") || name.endsWith(".jsc")) {
        return "compiled-qml";
    }
    if (name.contains(".so")) {
        return "libraries";
    }
    return name.startsWith('[') ? QByteArray("other") : QByteArray("files");
}

/// The arenas that malloc_info lists, "heap nr" elements.
int ArenaCount() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* const stream = open_memstream(&text, &size);
    if (stream == nullptr) {
        return -1;
    }
    malloc_info(0, stream);
    // Closing the stream brings text and size up to date. The QByteArray below borrows the buffer
    // without copying it, so the buffer is freed only after the count.
    std::fclose(stream);
    const int arenas = int(QByteArray::fromRawData(text, qsizetype(size)).count("<heap nr="));
    std::free(text);
    return arenas;
}

} // namespace

QString ResidentParts::Describe() {
    std::map<QByteArray, double> kilobytes;
    int anonymousMappings = 0;
    QFile smaps("/proc/self/smaps");
    if (smaps.open(QIODevice::ReadOnly)) {
        QByteArray kind;
        for (const QByteArray& line : smaps.readAll().split('\n')) {
            if (line.isEmpty()) {
                continue;
            }
            // A header starts with an address range in lower-case hexadecimal, an attribute line
            // with a capital, as "Rss:" does.
            const bool header =
                (line.at(0) >= '0' && line.at(0) <= '9') || (line.at(0) >= 'a' && line.at(0) <= 'f');
            if (header && line.contains('-')) {
                const QList<QByteArray> fields = line.simplified().split(' ');
                // The name starts at the sixth field, and joining the rest keeps a path with
                // spaces whole. A header of five fields has no name and counts as anonymous.
                kind = KindOf(fields.size() > 5 ? fields.mid(5).join(' ') : QByteArray());
                anonymousMappings += kind == "anonymous" ? 1 : 0;
            } else if (line.startsWith("Rss:")) {
                // "Rss: 2048 kB" adds 2048 to the kind, which is 2.0 in the text.
                kilobytes[kind] += line.mid(4).simplified().split(' ').value(0).toDouble();
            }
        }
    }
    // It walks every arena, under each one's lock.
    const struct mallinfo2 heap = mallinfo2();
    QString parts;
    for (const auto& [kind, amount] : kilobytes) {
        parts += QString("%1 %2, ").arg(QString::fromLatin1(kind),
                                        QString::number(amount / KilobytesPerMegabyte, 'f', 1));
    }
    // The call with four strings fills %3 to %6, which leaves %7 to the block count.
    parts +=
        QString("in %1 anonymous mappings; the allocator: %2 arenas of %3 (%4 in use, %5 free), blocks of "
                "their own %6 in %7")
            .arg(anonymousMappings)
            .arg(ArenaCount())
            .arg(Megabytes(double(heap.arena)), Megabytes(double(heap.uordblks)),
                 Megabytes(double(heap.fordblks)), Megabytes(double(heap.hblkhd)))
            .arg(heap.hblks);
    if (const auto images = MemoryCacheManager::Instance()) {
        parts += QString("; pictures decoded %1 in %2 (%3 in use), downloaded %4 in %5")
                     .arg(Megabytes(double(images->L1Cache().CurrentSize())))
                     .arg(images->L1Cache().CurrentCount())
                     .arg(images->L1Cache().ActiveCount())
                     .arg(Megabytes(double(images->L2Cache().CurrentSize())))
                     .arg(images->L2Cache().CurrentCount());
    }
    return parts;
}

} // namespace Vexlin::Bench
