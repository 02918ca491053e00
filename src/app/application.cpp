#include "app/application.hpp"

#include "app/groups.hpp"
#include "platform/qt_platform.hpp"
#include "shell/app_context.hpp"
#include "shell/cover.hpp"
#include "shell/program_identity.hpp"

#include <QApplication>
#include <QIcon>

namespace quantera {

int runApplication(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quantera+"));
    QApplication::setDesktopFileName(QString::fromUtf8(DesktopId.data(), DesktopId.size()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/quantera.svg")));
    QtPlatform platform;
    AppContext context(platform.services(), applicationGroups(), shellWindows());
    Cover::open(context);
    return QApplication::exec();
}

} // namespace quantera
