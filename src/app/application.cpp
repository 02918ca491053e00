#include "app/application.hpp"

#include "app/display_check.hpp"
#include "app/groups.hpp"
#include "app/install_layout.hpp"
#include "platform/qt_platform.hpp"
#include "shell/app_context.hpp"
#include "shell/cover.hpp"
#include "shell/program_identity.hpp"

#include <QDir>
#include <QIcon>
#include <cstdio>

namespace quantera {
namespace {

// The graph module lies in the installed program's library folder, or beside the program in
// the build tree: both found from the program's own place, never from a search path.
QStringList ModuleFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed = QString::fromUtf8(
        LibraryFolderFromProgram.data(), static_cast<qsizetype>(LibraryFolderFromProgram.size()));
    return {QDir::cleanPath(program.absoluteFilePath(installed)), program.absolutePath()};
}

} // namespace

int runApplication(int argc, char** argv) {
    if (!DisplayNamed(argc, argv)) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(NoDisplayLine.size()),
                     NoDisplayLine.data());
        return NoDisplayStatus;
    }
    const std::unique_ptr<QApplication> application = OpenApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quantera+"));
    QApplication::setDesktopFileName(QString::fromUtf8(DesktopId.data(), DesktopId.size()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/quantera.svg")));
    QtPlatform platform(ModuleFolders());
    AppContext context(platform.services(), applicationGroups());
    Cover::open(context);
    return QApplication::exec();
}

} // namespace quantera
