/*
 * Saves a graph as a picture or a CSV table. Each save asks for a file, leaves quietly when no
 * name comes back, remembers the folder, builds all the bytes in memory and only then hands them
 * to one shared write step. The pictures come from two free functions that run the same paint
 * callback, once on an image and once on an SVG generator.
 */
#include "integrals/graph/graph_files.hpp"

#include "integrals/graph/graph_export.hpp"
#include "services/file_services.hpp"
#include "services/form_widgets.hpp"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

namespace quantera::integrals {
namespace {

const QList<FileType> PictureTypes{{QStringLiteral("PNG image"), QStringLiteral("png")},
                                   {QStringLiteral("SVG drawing"), QStringLiteral("svg")}};
const QList<FileType> DataTypes{{QStringLiteral("CSV table"), QStringLiteral("csv")}};
constexpr qreal PictureScale = 2;

PictureFormat chosenFormat(const ChosenFileToSave& chosen) {
    // The 1 is SVG's place in PictureTypes counted from zero, so the two must change together. The
    // type decides only when the name has neither suffix: "graph.svg" is an SVG even with PNG
    // chosen.
    const PictureFormat type = chosen.type == 1 ? PictureFormat::Svg : PictureFormat::Png;
    return pictureFormatOf(toStd(chosen.file.name), type);
}

} // namespace

GraphFiles::GraphFiles(Platform& platform, QString folder)
    : platform_(platform), folder_(std::move(folder)) {}

void GraphFiles::savePicture(const Drawing& drawing, const QWidget& shownOn, const QString& title) {
    const ChosenFileToSave chosen = platform_.fileDialogs.chooseFileToSave(
        QStringLiteral("Save Picture As"), folder_, QStringLiteral("graph.png"), PictureTypes);
    if (chosen.file.name.isEmpty()) {
        return;
    }
    // Kept before the write, so the next dialog opens here even if this write fails. Folder and
    // name are then joined as they are, so the folder must end in its own separator.
    folder_ = chosen.file.folder;
    write(chosen.file.folder + chosen.file.name,
          chosenFormat(chosen) == PictureFormat::Svg
              ? svgOf(drawing, shownOn.logicalDpiY(), title)
              : pngOf(drawing, PictureScale * shownOn.devicePixelRatioF()));
}

void GraphFiles::saveData(const std::string& csvText) {
    const ChosenFileToSave chosen = platform_.fileDialogs.chooseFileToSave(
        QStringLiteral("Save Data As"), folder_, QStringLiteral("graph.csv"), DataTypes);
    if (chosen.file.name.isEmpty()) {
        return;
    }
    folder_ = chosen.file.folder;
    write(chosen.file.folder + chosen.file.name, QByteArray::fromStdString(csvText));
}

void GraphFiles::write(const QString& path, const QByteArray& bytes) {
    // The bytes are finished before the first try, so a retry writes the same content without
    // painting again.
    retryFileStep(platform_, [&] { return platform_.files.writeBytes(path, bytes); });
}

QByteArray pngOf(const Drawing& drawing, qreal pixelRatio) {
    // A drawing of 820 by 600 at a ratio of 3 gives 2460 by 1800 pixels, while the painter still
    // works in the drawing's own 820 by 600 units.
    QImage image((drawing.size * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Texts keep their size to the lines, as the resolution that sizes them stays the screen's.
    image.setDevicePixelRatio(pixelRatio);
    // A new QImage holds uninitialised pixels, so it is filled before anything is painted.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is encoded.
        QPainter painter(&image);
        drawing.paint(painter, QRectF(QPointF(), drawing.size));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

QByteArray svgOf(const Drawing& drawing, int dotsPerInch, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(drawing.size.toSize());
    // The size above is rounded to whole units; the view box keeps the exact one, so the painted
    // coordinates still fit.
    svg.setViewBox(QRectF(QPointF(), drawing.size));
    svg.setResolution(dotsPerInch);
    svg.setTitle(title);
    {
        // The generator completes the document when its painter ends, so the bytes are whole only
        // after this block.
        QPainter painter(&svg);
        drawing.paint(painter, QRectF(QPointF(), drawing.size));
    }
    return bytes;
}

} // namespace quantera::integrals
