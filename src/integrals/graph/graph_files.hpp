#pragma once

#include "platform/platform.hpp"

#include <QByteArray>
#include <QString>
#include <string>

class QWidget;

namespace quantera::integrals {

// The graph kept in files: a picture (PNG or SVG, as the save dialog's file type or the name's
// suffix says) and the table of points (CSV). Each save asks for the file in the platform's
// save dialog and writes it at once, so a failed save leaves any file of that name as it was;
// a disk error is reported and retried as every file step is. The next save opens where the
// last one went.
class GraphFiles {
public:
    GraphFiles(Platform& platform, QString folder);

    // The drawing as `shownOn` shows it: a PNG has twice as many pixels each way as the screen,
    // an SVG the screen's resolution.
    void savePicture(const Drawing& drawing, const QWidget& shownOn, const QString& title);
    void saveData(const std::string& csvText);

private:
    void write(const QString& path, const QByteArray& bytes);

    Platform& platform_;
    QString folder_;
};

// The drawing as a PNG of `pixelRatio` pixels per unit of its size, on white.
QByteArray pngOf(const Drawing& drawing, qreal pixelRatio);
// The drawing as an SVG of its size at `dotsPerInch`, its lines as lines and its texts as text.
QByteArray svgOf(const Drawing& drawing, int dotsPerInch, const QString& title);

} // namespace quantera::integrals
