#include "platform/qt_file_dialogs.hpp"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace quantera {
namespace {

ChosenFile chosenIn(const QFileDialog& dialog) {
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    QString chosenFolder = chosen.absolutePath();
    if (!chosenFolder.endsWith('/')) {
        chosenFolder += '/';
    }
    return {chosenFolder, chosen.fileName()};
}

QString nameFilterOf(const FileType& type) {
    return QStringLiteral("%1 (*.%2)").arg(type.description, type.suffix);
}

// The path of `file` with `suffix` in place of the suffix of another of `types`.
QString pathWithSuffix(const QFileInfo& file, const QList<FileType>& types, const QString& suffix) {
    for (const FileType& type : types) {
        if (type.suffix.compare(file.suffix(), Qt::CaseInsensitive) == 0) {
            return file.absolutePath() + '/' + file.completeBaseName() + '.' + suffix;
        }
    }
    return file.absoluteFilePath();
}

// The widest text of each column of the dialog's detail view, for the files the program writes:
// a printout's name, a size, the kinds of its files as the dialog calls them, and a date in
// the short form of the user's language.
QList<int> columnWidths(const QTreeView& view) {
    const QFontMetrics metrics(view.font());
    const QStyle* style = view.style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) +
                        metrics.averageCharWidth() * 2;
    const int icon = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view) + margins;
    const QLocale locale = QLocale::system();
    int type = 0;
    const QMimeDatabase kinds;
    for (const char* suffix : {"pdf", "txt", "dat", "csv", "png", "svg"}) {
        const QMimeType kind = kinds.mimeTypeForFile(QStringLiteral("a.") + QLatin1String(suffix),
                                                     QMimeDatabase::MatchExtension);
        type = std::max(type, metrics.horizontalAdvance(kind.comment()));
    }
    const QDateTime lateInTheYear(QDate(2027, 12, 28), QTime(23, 58, 58));
    return {
        icon + metrics.horizontalAdvance(
                   QStringLiteral("Quantera+ printout 2027-12-28 23-58-58 (10).pdf")),
        margins + metrics.horizontalAdvance(locale.formattedDataSize(999'999)),
        margins + type,
        margins + metrics.horizontalAdvance(locale.toString(lateInTheYear, QLocale::ShortFormat)),
    };
}

// Widens the dialog by as much as its detail view needs for columnWidths, within its screen,
// room left for the frame. A dialog of the desktop's own, without that view, keeps its size.
void fitToColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr) {
        return;
    }
    const QList<int> widths = columnWidths(*view);
    int wanted = 2 * view->frameWidth() + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < widths.size(); ++column) {
        view->header()->resizeSection(column, widths[column]);
        wanted += widths[column];
    }
    dialog.ensurePolished();
    const QSize natural = dialog.sizeHint();
    const int width = natural.width() - view->sizeHint().width() + wanted;
    // The side borders a window manager adds, as every window of the program leaves room for.
    const int borders = 8;
    const QSize available = dialog.screen()->availableGeometry().size();
    const int widest = available.width() - borders;
    dialog.resize(std::clamp(width, std::min(natural.width(), widest), widest),
                  std::min(natural.height(), available.height() * 9 / 10));
}

} // namespace

std::unique_ptr<QFileDialog> makeOpenDialog(const QString& title, const QString& folder,
                                            const QString& proposedName,
                                            const QStringList& nameFilters) {
    auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow(), title, folder);
    dialog->setNameFilters(nameFilters.isEmpty() ? QStringList{QStringLiteral("All Files (*)")}
                                                 : nameFilters);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // A name that does not exist yet is accepted, so that the create question can follow.
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!proposedName.isEmpty()) {
        dialog->selectFile(proposedName);
    }
    fitToColumns(*dialog);
    return dialog;
}

std::unique_ptr<QFileDialog> makeSaveDialog(const QString& title, const QString& folder,
                                            const QString& proposedName,
                                            const QList<FileType>& types) {
    auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow(), title, folder);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const FileType& type : types) {
        filters.append(nameFilterOf(type));
    }
    dialog->setNameFilters(filters);
    // The suffix follows the chosen type, also on a name already typed with another type's, so
    // that the dialog's own question before it replaces a file names the file that is written.
    QFileDialog* shown = dialog.get();
    QObject::connect(shown, &QFileDialog::filterSelected, shown,
                     [shown, types, filters](const QString& filter) {
                         const qsizetype index = filters.indexOf(filter);
                         if (index < 0) {
                             return;
                         }
                         shown->setDefaultSuffix(types[index].suffix);
                         const QStringList typed = shown->selectedFiles();
                         if (!typed.isEmpty()) {
                             shown->selectFile(pathWithSuffix(QFileInfo(typed.constFirst()), types,
                                                              types[index].suffix));
                         }
                     });
    if (!filters.isEmpty()) {
        dialog->selectNameFilter(filters.constFirst());
        dialog->setDefaultSuffix(types.constFirst().suffix);
    }
    dialog->selectFile(proposedName);
    fitToColumns(*dialog);
    return dialog;
}

ChosenFile QtFileDialogs::chooseFileToOpen(const QString& title, const QString& folder,
                                           const QString& proposedName,
                                           const QStringList& nameFilters) {
    const std::unique_ptr<QFileDialog> dialog =
        makeOpenDialog(title, folder, proposedName, nameFilters);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    return chosenIn(*dialog);
}

ChosenFileToSave QtFileDialogs::chooseFileToSave(const QString& title, const QString& folder,
                                                 const QString& proposedName,
                                                 const QList<FileType>& types) {
    const std::unique_ptr<QFileDialog> dialog = makeSaveDialog(title, folder, proposedName, types);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    const qsizetype type =
        std::max<qsizetype>(0, dialog->nameFilters().indexOf(dialog->selectedNameFilter()));
    return {chosenIn(*dialog), static_cast<int>(type)};
}

} // namespace quantera
