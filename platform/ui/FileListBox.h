#pragma once
// The old file list box: the files of one folder whose names match a
// pattern (? one character, * any run; everything else literal, case
// ignored), sorted by name; refreshed on request; a selected entry
// (ListIndex, -1 for none) whose change raises Click.
#include <QListWidget>
#include <QStringList>
#include <functional>

namespace lab {

class FileListBox : public QListWidget {
public:
    explicit FileListBox(QWidget* parent = nullptr);
    FileListBox(const QString& objectName, QWidget* parent);

    QString path() const { return path_; }
    void setPath(const QString& folder);       // lists anew
    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);   // lists anew
    void refresh();

    int listCount() const { return count(); }
    QString list(int index) const;  // "" outside 0..listCount-1
    int listIndex() const { return currentRow(); }
    // Selects an entry (-1: none); raises Click when the selection changes.
    void setListIndex(int index);
    QString fileName() const { return list(listIndex()); }

    // True when name matches the old wildcard pattern.
    static bool matches(const QString& pattern, const QString& name);

    std::function<void()> onClick;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    bool programmatic_ = false;
};

}  // namespace lab
