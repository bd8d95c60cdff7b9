#include "trainers/constellation/forms/KeptSizeDelegate.h"

#include <QStyle>
#include <QWidget>

namespace constellation {

void KeptSizeDelegate::setKeep(bool keep) {
    keep_ = keep;
    sizes_.clear();
}

QSize KeptSizeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Only a row of text alone: no size, icon, check box or font of its own.
    const bool plain = keep_ && !index.data(Qt::SizeHintRole).isValid() && !index.data(Qt::DecorationRole).isValid() &&
                       !index.data(Qt::CheckStateRole).isValid() && !index.data(Qt::FontRole).isValid() &&
                       !index.data(Qt::TextAlignmentRole).isValid();
    if (!plain) return QStyledItemDelegate::sizeHint(option, index);
    const QWidget* widget = option.widget;
    // The place given bounds the text only where it wraps.
    const bool wraps = option.features & QStyleOptionViewItem::WrapText;
    const QSize bounds = wraps ? option.rect.size() : QSize();
    const QString key = QString::number(reinterpret_cast<quintptr>(widget ? widget->style() : nullptr), 16) + u'|' +
                        option.font.key() + u'|' + QString::number(int(option.features)) + u'|' +
                        QString::number(int(option.displayAlignment)) + u'|' +
                        QString::number(int(option.decorationPosition)) + u'|' +
                        QString::number(option.decorationSize.width()) + u'x' +
                        QString::number(option.decorationSize.height()) + u'|' +
                        QString::number(bounds.width()) + u'x' + QString::number(bounds.height()) + u'|' +
                        QString::number(int(option.direction)) + u'|' + QString::number(int(option.textElideMode)) +
                        u'|' + index.data(Qt::DisplayRole).toString();
    const auto kept = sizes_.constFind(key);
    if (kept != sizes_.constEnd()) return *kept;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A few kinds of rows are asked for; begun again should that grow.
    if (sizes_.size() >= 65536) sizes_.clear();
    sizes_.insert(key, size);
    return size;
}

}  // namespace constellation
