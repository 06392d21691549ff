#include "engine/rendering/SpriteSheet.h"

#include "engine/rendering/DrawingThread.h"

#include <QQuickWindow>
#include <QSGTexture>
#include <private/qrhi_p.h>

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>

namespace Vexlin {
namespace {

/// The page is a square of cells, each a power of two wide so that every mipmap level down to a pixel a cell
/// keeps its cells apart; a picture stands in the middle of its cell with a margin around it that the smaller
/// levels blur into instead of into a neighbour. The margin repeats the picture's edge pixels, as its own
/// texture does past its edges, so that a picture filtered at its edges draws there as it would alone.
constexpr int PageSize = 2048;
constexpr int CellSize = 256;
constexpr int CellsAcross = PageSize / CellSize;
constexpr int Cells = CellsAcross * CellsAcross;
/// The levels that each cell's update reaches: below them a cell is less than a pixel, which nothing that
/// the page holds is ever drawn at.
constexpr int CellLevels = 9;
/// Where the white of a box samples: the middle of its cell, so that even a line a pixel thin reads a level
/// that is white all over.
constexpr int WhiteInset = 112;
/// The empty pixels between packed pictures, and between them and their cell's edges, which their edges'
/// filtering reads: the cells beside a cell of packed pictures hold other pictures.
constexpr int PackedGap = 1;
constexpr int Channels = 4;
/// Where each channel lies in a pixel of the page, in the order that the shaders read them: red, green, blue,
/// alpha.
constexpr std::array ChannelShifts{16, 8, 0, 24};
/// The cells kept for packed pictures, which the other pictures may not take: the letters of every text that
/// the app shows in its languages fill about half of them.
constexpr int PackedCells = 8;

QImage CellImage(const QImage& picture) {
    QImage cell(CellSize, CellSize, QImage::Format_ARGB32_Premultiplied);
    const QPoint corner((CellSize - picture.width()) / 2, (CellSize - picture.height()) / 2);
    for (int y = 0; y < CellSize; ++y) {
        const int row = std::clamp(y - corner.y(), 0, picture.height() - 1);
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        auto* to = reinterpret_cast<QRgb*>(cell.scanLine(y));
        std::fill(to, to + corner.x(), from[0]);
        std::copy(from, from + picture.width(), to + corner.x());
        std::fill(to + corner.x() + picture.width(), to + CellSize, from[picture.width() - 1]);
    }
    return cell;
}

/// Whether every pixel is white but for its alpha, as an icon's glyph is.
bool IsWhite(const QImage& pixels) {
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        const bool white = std::all_of(row, row + pixels.width(), [](QRgb pixel) {
            return qRed(pixel) == qAlpha(pixel) && qGreen(pixel) == qAlpha(pixel) &&
                   qBlue(pixel) == qAlpha(pixel);
        });
        if (!white) {
            return false;
        }
    }
    return true;
}

/// Each level of a cell, from its full size down to a pixel.
std::vector<QImage> CellLevelsOf(const QImage& cell) {
    std::vector<QImage> levels{cell};
    while (int(levels.size()) < CellLevels) {
        const QImage& above = levels.back();
        levels.push_back(above.scaled(above.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return levels;
}

QImage EmptyCell() {
    QImage empty(CellSize, CellSize, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    return empty;
}

/// The square of a cell of white pictures: each one's alpha in its channel, laid out as `CellImage` lays a
/// picture in its cell, in the middle with its edges repeated out to the cell's sides. A free channel is
/// clear.
QImage WhitesSquare(const std::array<QImage, Channels>& whites) {
    QImage square(CellSize, CellSize, QImage::Format_ARGB32_Premultiplied);
    // Each channel's alpha across the cell's row, taken anew only where the picture's row changes: the
    // rows of the margins above and below repeat its edge.
    std::array<std::array<uchar, CellSize>, Channels> rows{};
    std::array<int, Channels> rowTaken{};
    rowTaken.fill(-1);
    for (int y = 0; y < CellSize; ++y) {
        for (int channel = 0; channel < Channels; ++channel) {
            const QImage& picture = whites[channel];
            if (picture.isNull()) {
                continue;
            }
            const int row = std::clamp(y - (CellSize - picture.height()) / 2, 0, picture.height() - 1);
            if (std::exchange(rowTaken[channel], row) == row) {
                continue;
            }
            const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
            uchar* to = rows[channel].data();
            const int left = (CellSize - picture.width()) / 2;
            std::fill(to, to + left, uchar(qAlpha(from[0])));
            std::transform(from, from + picture.width(), to + left,
                           [](QRgb pixel) { return uchar(qAlpha(pixel)); });
            std::fill(to + left + picture.width(), to + CellSize, uchar(qAlpha(from[picture.width() - 1])));
        }
        auto* to = reinterpret_cast<QRgb*>(square.scanLine(y));
        for (int x = 0; x < CellSize; ++x) {
            to[x] = QRgb(rows[0][x]) << ChannelShifts[0] | QRgb(rows[1][x]) << ChannelShifts[1] |
                    QRgb(rows[2][x]) << ChannelShifts[2] | QRgb(rows[3][x]) << ChannelShifts[3];
        }
    }
    return square;
}

/// What a cell of the page holds, as its copy on the graphics device takes it.
struct CellContent {
    /// A picture of its own, smaller than the cell, or the cell's whole square; null for a cell of white
    /// pictures.
    QImage pixels;
    /// For a cell of white pictures, the pictures whose alpha each channel holds, in their order; a channel
    /// still free is null. The square is laid out from them as it goes, on the thread that draws.
    std::array<QImage, Channels> whites;
    /// Whether only the cell's full size is ever read, as for pictures packed close together.
    bool fullSizeOnly = false;
};

/// The pixels of the page's cells, which its copy on the graphics device reads as it sends them.
class CellPixels {
public:
    virtual ~CellPixels() = default;
    /// What the cell holds now.
    virtual const CellContent& Content(int cell) const = 0;
};

/// The page's copy on the graphics device, to which each cell goes as it fills, at every level, where a
/// texture replaced whole would send every pixel of the page again. The cells' pixels are read as they go,
/// so a cell changed many times within a frame is laid out and halved once.
class PageUpload : public QSGTexture {
public:
    /// `lock` guards the cells' pixels and what is to be sent.
    PageUpload(const CellPixels& cells, QMutex& lock) : cells(cells), lock(lock) {}

    qint64 comparisonKey() const override { return qint64(quintptr(this)); }
    QRhiTexture* rhiTexture() const override { return texture.get(); }
    QSize textureSize() const override { return {PageSize, PageSize}; }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return true; }

    /// Sends the cell whole with the pixels that it has then. Called with the lock held.
    void Fill(int cell) {
        if (std::ranges::find(filled, cell) == filled.end()) {
            filled.push_back(cell);
        }
    }

    /// Sends a part of a cell at its full size alone, for pictures that are read only there. Called with the
    /// lock held.
    void FillPart(int cell, const QRect& part) {
        // A cell that goes whole takes the part along.
        if (std::ranges::find(filled, cell) == filled.end()) {
            parts.push_back({cell, part});
        }
    }

    void commitTextureOperations(QRhi* rhi, QRhiResourceUpdateBatch* batch) override {
        if (!texture) {
            ownOrder = rhi->isTextureFormatSupported(QRhiTexture::BGRA8);
            texture.reset(rhi->newTexture(ownOrder ? QRhiTexture::BGRA8 : QRhiTexture::RGBA8,
                                          {PageSize, PageSize}, 1, QRhiTexture::MipMapped));
            if (!texture->create()) {
                texture.reset();
                return;
            }
        }
        // What goes is taken as it stands now, under the page's lock, and laid out and halved outside it, so
        // that the main thread may go on filling the page meanwhile.
        struct Going {
            CellContent content;
            QPoint at;
            bool isPart = false;
        };
        std::vector<Going> going;
        {
            const QMutexLocker locked(&lock);
            for (const int cell : std::exchange(filled, {})) {
                going.push_back({cells.Content(cell), CornerOf(cell, 0)});
            }
            for (const Part& part : std::exchange(parts, {})) {
                going.push_back(
                    {{.pixels = cells.Content(part.cell).pixels.copy(part.area), .fullSizeOnly = true},
                     CornerOf(part.cell, 0) + part.area.topLeft(),
                     true});
            }
        }
        if (going.empty()) {
            return;
        }
        // Only the cells go: nothing draws from the rest of the page, nor from the levels where a cell is
        // smaller than a pixel, nor from any level below the full size of a cell that is read only there.
        QList<QRhiTextureUploadEntry> entries;
        for (const Going& next : going) {
            const QImage& pixels = next.content.pixels;
            if (next.isPart) {
                entries.append({0, 0, Described(pixels, next.at)});
                continue;
            }
            const QImage square = pixels.isNull() ? WhitesSquare(next.content.whites)
                                  : pixels.size() == QSize(CellSize, CellSize) ? pixels
                                                                               : CellImage(pixels);
            if (next.content.fullSizeOnly) {
                entries.append({0, 0, Described(square, next.at)});
                continue;
            }
            const std::vector<QImage> levels = CellLevelsOf(square);
            for (int level = 0; level < CellLevels; ++level) {
                entries.append(
                    {0, level, Described(levels[level], {next.at.x() >> level, next.at.y() >> level})});
            }
        }
        QRhiTextureUploadDescription description;
        description.setEntries(entries.cbegin(), entries.cend());
        batch->uploadTexture(texture.get(), description);
    }

private:
    static QPoint CornerOf(int cell, int level) {
        return {(cell % CellsAcross * CellSize) >> level, (cell / CellsAcross * CellSize) >> level};
    }

    QRhiTextureSubresourceUploadDescription Described(const QImage& part, QPoint at) const {
        // The pixels are in the order of QImage's 32-bit formats, which is BGRA in memory on this machine.
        QRhiTextureSubresourceUploadDescription described(
            ownOrder ? part : part.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
        described.setDestinationTopLeft(at);
        return described;
    }

    const CellPixels& cells;
    QMutex& lock;
    /// The cells filled since the last sending, in their order.
    std::vector<int> filled;
    struct Part {
        int cell;
        QRect area;
    };
    /// The parts of cells changed since, in their order, of cells that do not go whole.
    std::vector<Part> parts;
    std::unique_ptr<QRhiTexture> texture;
    bool ownOrder = true;
};

/// The page as a texture: it draws through its own upload.
class Page : public Texture, public CellPixels {
public:
    Page() : Texture(QImage()) {}
    ~Page() override { DrawingThread::ReleaseCopy(&upload); }

    QSize Size() const override { return {PageSize, PageSize}; }

    QSGTexture* SceneGraphTexture(QQuickWindow*) override {
        if (!std::exchange(uploadHeld, true)) {
            DrawingThread::HoldCopy(&upload, [this] {
                const QMutexLocker invalidated(&drawing);
                return std::unique_ptr<QSGTexture>(std::move(upload));
            });
        }
        const QMutexLocker locked(&drawing);
        if (!upload) {
            upload = std::make_unique<PageUpload>(*this, drawing);
            for (int cell = 0; cell < CellCount(); ++cell) {
                upload->Fill(cell);
            }
        }
        ApplySampling(*upload);
        return upload.get();
    }

    /// Takes the picture into a free cell, or gives -1 when none is left. A cell whose pictures are read
    /// only at their full size goes to the device at that size alone.
    int Add(const QImage& picture, bool fullSizeOnly = false) {
        return Add(CellContent{.pixels = picture, .fullSizeOnly = fullSizeOnly});
    }

    /// Takes a cell for white pictures, which `PutWhite` fills, or gives -1 when none is left.
    int AddWhites() { return Add(CellContent{}); }

    /// Puts a white picture's alpha in a channel of a cell of white pictures, and sends the cell. The
    /// square is laid out as it goes, off the main thread.
    void PutWhite(int cell, int channel, const QImage& picture) {
        const QMutexLocker locked(&drawing);
        pictures[cell].whites[channel] = picture;
        if (upload) {
            upload->Fill(cell);
        }
    }

    int CellCount() const { return int(pictures.size()); }

    const CellContent& Content(int cell) const override { return pictures[cell]; }

    /// Changes a cell's pixels within `part`, which only their full size reads, and sends that part.
    void ChangePart(int cell, const QRect& part, const std::function<void(QImage&)>& change) {
        const QMutexLocker locked(&drawing);
        change(pictures[cell].pixels);
        if (upload) {
            upload->FillPart(cell, part);
        }
    }

private:
    int Add(CellContent content) {
        const QMutexLocker locked(&drawing);
        if (CellCount() >= Cells) {
            return -1;
        }
        pictures.push_back(std::move(content));
        if (upload) {
            upload->Fill(CellCount() - 1);
        }
        return CellCount() - 1;
    }

    /// A picture of its own shares its pixels with its texture, as the white pictures of a cell do.
    std::vector<CellContent> pictures;
    std::unique_ptr<PageUpload> upload;
    /// Whether the loss of the device takes the copy; only the thread that draws reads it.
    bool uploadHeld = false;
};

/// Writes a picture of one byte a pixel into one channel of a cell's pixels.
void WriteChannel(QImage& cell, QPoint at, int channel, const QImage& values) {
    const int shift = ChannelShifts[channel];
    const int width = values.width();
    const int height = values.height();
    for (int row = 0; row < height; ++row) {
        const uchar* from = values.constScanLine(row);
        auto* to = reinterpret_cast<QRgb*>(cell.scanLine(at.y() + row)) + at.x();
        for (int column = 0; column < width; ++column) {
            to[column] = (to[column] & ~(0xffu << shift)) | (QRgb(from[column]) << shift);
        }
    }
}

struct Sheet {
    Sheet() {
        QImage white(CellSize, CellSize, QImage::Format_ARGB32_Premultiplied);
        white.fill(Qt::white);
        const int cell = page->Add(white);
        whiteArea =
            Area(cell, {WhiteInset, WhiteInset}, {CellSize - 2 * WhiteInset, CellSize - 2 * WhiteInset});
    }

    static Rect Area(int cell, QPoint inCell, QSize size) {
        const QPoint corner(cell % CellsAcross * CellSize + inCell.x(),
                            cell / CellsAcross * CellSize + inCell.y());
        return {float(corner.x()) / PageSize, float(corner.y()) / PageSize, float(size.width()) / PageSize,
                float(size.height()) / PageSize};
    }

    struct Shared {
        TexturePtr picture;
        Rect area;
        /// For a white picture, the channel of its cell that holds its alpha; -1 in a cell of its own.
        int channel = -1;
        /// Off once the picture's pixels or sampling change: the page keeps the old ones.
        bool current = true;
    };

    /// Puts a small picture of one channel in the cells that such pictures are packed into: on the shelf
    /// of a channel, on a new shelf below, in the next channel from the top, or in a new cell once all four
    /// channels of that one are full.
    std::optional<SpriteSheet::Packed> Pack(const QImage& values) {
        const QSize room = values.size() + QSize(PackedGap, PackedGap);
        if (room.width() > CellSize - PackedGap || room.height() > CellSize - PackedGap) {
            return std::nullopt;
        }
        if (packing.cell >= 0 && packing.x + room.width() > CellSize) {
            packing.x = PackedGap;
            packing.y += std::exchange(packing.shelf, 0);
        }
        if (packing.cell >= 0 && packing.y + room.height() > CellSize) {
            packing.y = PackedGap;
            ++packing.channel;
        }
        if (packing.cell < 0 || packing.channel == Channels) {
            if (packedCells == PackedCells) {
                return std::nullopt;
            }
            const int cell = page->Add(EmptyCell(), true);
            if (cell < 0) {
                return std::nullopt;
            }
            ++packedCells;
            packing = {.cell = cell};
        }
        const QPoint at(packing.x, packing.y);
        page->ChangePart(packing.cell, {at, values.size()},
                         [&](QImage& cell) { WriteChannel(cell, at, packing.channel, values); });
        packing.x += room.width();
        packing.shelf = std::max(packing.shelf, room.height());
        return SpriteSheet::Packed{page, Area(packing.cell, at, values.size()), packing.channel};
    }

    /// Whether a picture may take another cell: the packed ones keep theirs.
    bool HasCellForAPicture() const { return page->CellCount() - packedCells < Cells - PackedCells; }

    /// Puts a white picture, which differs only in its alpha, in the next channel of the cell that such
    /// pictures share, or of a new one: returns the cell and the channel, or none once no cell is left.
    std::optional<std::pair<int, int>> AddWhite(const QImage& picture) {
        if (whites.channel == Channels) {
            if (!HasCellForAPicture()) {
                return std::nullopt;
            }
            const int cell = page->AddWhites();
            if (cell < 0) {
                return std::nullopt;
            }
            whites = {.cell = cell, .channel = 0};
        }
        page->PutWhite(whites.cell, whites.channel, picture);
        return std::pair{whites.cell, whites.channel++};
    }

    std::shared_ptr<Page> page = std::make_shared<Page>();
    Rect whiteArea;
    /// The cell whose channels hold white pictures, one in each, and the channel that the next takes.
    struct Whites {
        int cell = -1;
        int channel = Channels;
    } whites;
    /// The cell that small pictures are packed into, in shelves from its top in each channel, and where the
    /// next goes.
    struct Packing {
        int cell = -1;
        int channel = 0;
        int x = PackedGap;
        int y = PackedGap;
        int shelf = 0;
    } packing;
    int packedCells = 0;
    /// The shared pictures, kept for the run, so that no other texture ever takes one's address.
    std::unordered_map<const Texture*, Shared> shared;
    QObject watcher;
};

Sheet& TheSheet() {
    static Sheet sheet;
    return sheet;
}

} // namespace

namespace {

/// Shares a picture; `knownWhite` spares looking through its pixels for whether it is white.
bool ShareAs(const TexturePtr& picture, bool knownWhite) {
    if (!picture || picture->Width() < 1 || picture->Height() < 1 ||
        picture->Width() > SpriteSheet::LargestPicture || picture->Height() > SpriteSheet::LargestPicture ||
        !picture->HasMipmaps() || picture->WrapModeU() != TextureWrapMode::Clamp ||
        picture->WrapModeV() != TextureWrapMode::Clamp) {
        return false;
    }
    Sheet& sheet = TheSheet();
    if (sheet.shared.contains(picture.get())) {
        return true;
    }
    const QImage pixels = picture->ToImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QPoint inCell((CellSize - pixels.width()) / 2, (CellSize - pixels.height()) / 2);
    // White pictures, such as the icons' glyphs, share a cell four to a pixel.
    if (knownWhite || IsWhite(pixels)) {
        const auto place = sheet.AddWhite(pixels);
        if (!place) {
            return false;
        }
        sheet.shared.emplace(picture.get(),
                             Sheet::Shared{.picture = picture,
                                           .area = Sheet::Area(place->first, inCell, pixels.size()),
                                           .channel = place->second});
    } else {
        const int cell = sheet.HasCellForAPicture() ? sheet.page->Add(pixels) : -1;
        if (cell < 0) {
            return false;
        }
        sheet.shared.emplace(picture.get(), Sheet::Shared{.picture = picture,
                                                          .area = Sheet::Area(cell, inCell, pixels.size())});
    }
    // Changes come from the main thread; the watcher may have been made on the thread that draws.
    QObject::connect(
        picture.get(), &Texture::Changed, &sheet.watcher,
        [key = picture.get()] { TheSheet().shared.at(key).current = false; }, Qt::DirectConnection);
    return true;
}

} // namespace

bool SpriteSheet::Share(const TexturePtr& picture) {
    return ShareAs(picture, false);
}

bool SpriteSheet::ShareWhite(const TexturePtr& picture) {
    return ShareAs(picture, true);
}

std::optional<SpriteSheet::Packed> SpriteSheet::Pack(const QImage& values) {
    if (values.isNull()) {
        return std::nullopt;
    }
    return TheSheet().Pack(values.convertToFormat(QImage::Format_Grayscale8));
}

std::optional<SpriteSheet::Place> SpriteSheet::PlaceOf(const Texture* texture) {
    Sheet& sheet = TheSheet();
    if (texture == Texture::White().get()) {
        return Place{sheet.page, sheet.whiteArea};
    }
    const auto found = sheet.shared.find(texture);
    if (found == sheet.shared.end() || !found->second.current) {
        return std::nullopt;
    }
    return Place{sheet.page, found->second.area, found->second.channel};
}

} // namespace Vexlin
