#include "app/application.hpp"

#include "app/application_groups.hpp"
#include "app/display_check.hpp"
#include "app/install_layout.hpp"
#include "platform/qt_platform.hpp"
#include "services/focus_style.hpp"
#include "shell/app_context.hpp"
#include "shell/cover.hpp"
#include "shell/program_identity.hpp"

#include <QDir>

namespace quantera {
namespace {

// The graph module lies in the installed program's library folder, or beside the program in
// the build tree: both found from the program's own place, never from a search path.
QStringList moduleFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed = QString::fromUtf8(
        LibraryFolderFromProgram.data(), static_cast<qsizetype>(LibraryFolderFromProgram.size()));
    return {QDir::cleanPath(program.absoluteFilePath(installed)), program.absolutePath()};
}

void setProgramIcon(AppContext& context) {
    if (QApplication::windowIcon().isNull()) {
        QApplication::setWindowIcon(context.icons().icon(QStringLiteral(":/shell/quantera.svg")));
    }
}

} // namespace

int runApplication(int argc, char** argv) {
    if (!displayNamed(argc, argv)) {
        sayNoDisplay(argc, argv);
        return NoDisplayStatus;
    }
    const std::unique_ptr<QApplication> application = openApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quantera+"));
    QApplication::setDesktopFileName(QString::fromUtf8(DesktopId.data(), DesktopId.size()));
    installFocusStyle();
    QtPlatform platform(moduleFolders());
    AppContext context(platform.services(), applicationGroups(), shellWindows());
    Cover* cover = Cover::open(context);
    // Drawing the program's icon from its picture takes milliseconds, which the cover's first
    // frame does not wait for; every window takes the icon once it is set.
    QObject::connect(cover, &Cover::shown, [&context] { setProgramIcon(context); });
    QObject::connect(cover, &QObject::destroyed, [&context] { setProgramIcon(context); });
    return QApplication::exec();
}

} // namespace quantera
