#pragma once
// An item delegate that measures each text once: a list of a thousand
// coefficient rows asks the size of a row at every new current row and
// selection, and Qt lays the row's text out anew each time.  Rows of the
// same text in the same look have the same size.
#include <QHash>
#include <QStyledItemDelegate>

namespace constellation {

class KeptSizeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Off: every size measured, as the plain delegate does.
    void setKeep(bool keep);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    mutable QHash<QString, QSize> sizes_;  // by the look and the text
    bool keep_ = true;
};

}  // namespace constellation
