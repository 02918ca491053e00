#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

namespace quantera {

// The program's icons, each drawn from its picture once for the program's life. An icon made
// afresh for every window is a new icon to Qt's pixmap cache, which then keeps the images it
// drew for the old one until it is full; the same icon reuses them.
class IconStore {
public:
    // The icon of that picture (a resource path), the same one every time.
    const QIcon& icon(const QString& picture);

private:
    QHash<QString, QIcon> icons_;
};

} // namespace quantera
