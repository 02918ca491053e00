#pragma once

#include <QImage>
#include <QString>

namespace quantera {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
    // Empty when the clipboard holds no text.
    virtual QString text() const = 0;
    virtual void setImage(const QImage& image) = 0;
};

} // namespace quantera
