/*
 * Shows the files of a folder that match a wildcard pattern. A new path or pattern leads to
 * refresh, which reads the folder, filters and sorts the names, refills the rows and selects the
 * old name again. Clicks come from currentRowChanged, which programmatic_ mutes during the refill.
 */
#include "platform/ui/FileListBox.h"

#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>

namespace lab {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (programmatic_) return;
        if (onClick) onClick();
    });
}

FileListBox::FileListBox(const QString& objectName, QWidget* parent) : FileListBox(parent) {
    setObjectName(objectName);
}

bool FileListBox::matches(const QString& pattern, const QString& name) {
    // Builds a regular expression: "a?.t*" becomes "a.\.t.*", which matches "A1.txt" but not
    // "ba1.txt", since the whole name must fit.
    QString re;
    for (QChar c : pattern) {
        if (c == QLatin1Char('?')) re += QLatin1Char('.');
        else if (c == QLatin1Char('*')) re += QStringLiteral(".*");
        else re += QRegularExpression::escape(QString(c));
    }
    // "*.*" also lists names without a dot, as the old list did.
    if (pattern == QLatin1String("*.*")) return true;
    const QRegularExpression rx(QRegularExpression::anchoredPattern(re),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return rx.match(name).hasMatch();
}

void FileListBox::setPath(const QString& folder) {
    path_ = folder;
    refresh();
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    refresh();
}

void FileListBox::refresh() {
    // Read before clear() wipes the selection.
    const QString selected = fileName();
    QStringList names;
    if (!path_.isEmpty()) {
        const QStringList files = QDir(path_).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& f : files)
            if (matches(pattern_, f)) names << f;
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    programmatic_ = true;
    clear();
    addItems(names);
    // -1 when nothing was selected or the file is gone; the list then has no selection, and no
    // click is raised for the loss.
    const int keep = names.indexOf(selected);
    setCurrentRow(keep);
    programmatic_ = false;
}

QString FileListBox::list(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void FileListBox::setListIndex(int index) {
    // With three entries, -1 to 2 are accepted; -2 and 3 change nothing.
    if (index < -1 || index >= count()) return;
    if (index == currentRow()) return;
    setCurrentRow(index);  // raises Click through currentRowChanged
}

}  // namespace lab
