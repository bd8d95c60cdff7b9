/*
 * Lets the user choose paper, orientation and margins, and writes them to the printer on OK. The
 * constructor fills the widgets from the printer's current layout, pageLayout() builds a new
 * layout from the widgets, and accept() hands that to the printer. limitMargins() derives the
 * maxima of the margin boxes from the paper, first at construction and then when paper or
 * orientation changes. runPageSetUp picks between this dialog and Qt's own by the printer's output
 * format.
 */
#include "platform/ui/PageSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lab {

namespace {

// Paper offered besides the printer's own.
constexpr QPageSize::PageSizeId kPapers[] = {QPageSize::A4, QPageSize::A3, QPageSize::A5,
                                             QPageSize::B5, QPageSize::Letter, QPageSize::Legal};

// At least this much of the paper stays between the margins.
constexpr double kLeastPrintedMm = 10;

// Makes one margin field, in steps of 1 mm with one decimal. The range is set before the value
// because a spin box clips a value to the range it has at that moment, and its default maximum is
// below 100. The maximum of 1000 is provisional: limitMargins replaces it.
QDoubleSpinBox* marginBox(const QString& name, double mm, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setDecimals(1);
    box->setSingleStep(1);
    box->setRange(0, 1000);
    box->setSuffix(QStringLiteral(" мм"));
    box->setValue(mm);
    return box;
}

}  // namespace

PageSetupDialog::PageSetupDialog(QPrinter& printer, QWidget* parent) : QDialog(parent), printer_(printer)
{
    setObjectName(QStringLiteral("PageSetupDialog"));
    setWindowTitle(QStringLiteral("Параметры страницы"));
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF mm = layout.margins(QPageLayout::Millimeter);

    auto* paperBox = new QGroupBox(QStringLiteral("Бумага"), this);
    paper_ = new QComboBox(paperBox);
    paper_->setObjectName(QStringLiteral("paperSize"));
    const QPageSize current = layout.pageSize();
    bool listed = false;
    // Each item carries its QPageSize as user data; limitMargins and pageLayout read that data and
    // never the visible name.
    for (QPageSize::PageSizeId id : kPapers) {
        paper_->addItem(QPageSize::name(id), QVariant::fromValue(QPageSize(id)));
        // Equivalence compares dimensions, so a printer paper with another name but the size of A4
        // selects the A4 entry.
        if (current.isEquivalentTo(QPageSize(id))) {
            paper_->setCurrentIndex(paper_->count() - 1);
            listed = true;
        }
    }
    // A paper outside the list goes on top, so that confirming without a change keeps it. An
    // invalid size is not added, and the combo box stays on its first item, A4.
    if (!listed && current.isValid()) {
        paper_->insertItem(0, current.name(), QVariant::fromValue(current));
        paper_->setCurrentIndex(0);
    }
    auto* paperForm = new QFormLayout(paperBox);
    paperForm->addRow(QStringLiteral("Размер:"), paper_);

    auto* orientationBox = new QGroupBox(QStringLiteral("Ориентация"), this);
    // Radio buttons with the same parent exclude each other, so the two need no button group.
    portrait_ = new QRadioButton(QStringLiteral("Книжная"), orientationBox);
    portrait_->setObjectName(QStringLiteral("portrait"));
    landscape_ = new QRadioButton(QStringLiteral("Альбомная"), orientationBox);
    landscape_->setObjectName(QStringLiteral("landscape"));
    (layout.orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
    auto* orientationRow = new QHBoxLayout(orientationBox);
    orientationRow->addWidget(portrait_);
    orientationRow->addWidget(landscape_);

    auto* marginsBox = new QGroupBox(QStringLiteral("Поля"), this);
    left_ = marginBox(QStringLiteral("marginLeft"), mm.left(), marginsBox);
    top_ = marginBox(QStringLiteral("marginTop"), mm.top(), marginsBox);
    right_ = marginBox(QStringLiteral("marginRight"), mm.right(), marginsBox);
    bottom_ = marginBox(QStringLiteral("marginBottom"), mm.bottom(), marginsBox);
    auto* marginsForm = new QFormLayout(marginsBox);
    marginsForm->addRow(QStringLiteral("Левое:"), left_);
    marginsForm->addRow(QStringLiteral("Правое:"), right_);
    marginsForm->addRow(QStringLiteral("Верхнее:"), top_);
    marginsForm->addRow(QStringLiteral("Нижнее:"), bottom_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PageSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PageSetupDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(paperBox);
    column->addWidget(orientationBox);
    column->addWidget(marginsBox);
    column->addWidget(buttons);

    // Needs all four margin fields, the paper list and the orientation buttons to exist, so it
    // comes after they are built.
    limitMargins();
    connect(paper_, &QComboBox::currentIndexChanged, this, [this] { limitMargins(); });
    // Watching one button is enough: choosing either orientation toggles the portrait button as
    // well.
    connect(portrait_, &QRadioButton::toggled, this, [this] { limitMargins(); });
}

// No pair of margins leaves less than kLeastPrintedMm of the paper.
void PageSetupDialog::limitMargins()
{
    // QPageSize gives the size of the upright sheet, so the sides are swapped for landscape: A4 is
    // 210 x 297 mm upright and 297 x 210 turned.
    const QSizeF paper = paper_->currentData().value<QPageSize>().size(QPageSize::Millimeter);
    const bool turned = landscape_->isChecked();
    const double width = turned ? paper.height() : paper.width();
    const double height = turned ? paper.width() : paper.height();
    const auto limit = [](QDoubleSpinBox* a, QDoubleSpinBox* b, double across) {
        // On upright A4 the room across is 210 - 10 = 200 mm, so a right margin of 20 allows a
        // left one of up to 180. The outer max keeps the limit from going negative when the other
        // margin alone exceeds the room.
        const double room = std::max(0.0, across - kLeastPrintedMm);
        a->setMaximum(std::max(0.0, room - b->value()));
        // Lowering a maximum also lowers a value above it, so this reads a's value after it may
        // have shrunk. On A5, 148 mm wide, the room is 138: margins of 100 and 50 become 88 and
        // 50.
        b->setMaximum(std::max(0.0, room - a->value()));
    };
    for (int pass = 0; pass < 2; ++pass) {  // each maximum depends on the other box
        limit(left_, right_, width);
        limit(top_, bottom_, height);
    }
}

QPageLayout PageSetupDialog::pageLayout() const
{
    // The widgets do not show the minimum margins and the mode, so these are carried over from the
    // printer's present layout.
    const QPageLayout was = printer_.pageLayout();
    QPageLayout layout(paper_->currentData().value<QPageSize>(),
                       landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(left_->value(), top_->value(), right_->value(), bottom_->value()),
                       QPageLayout::Millimeter, was.minimumMargins());
    // A newly built QPageLayout is in standard mode; without this line a printer in full-page mode
    // would lose that setting on OK.
    layout.setMode(was.mode());
    return layout;
}

void PageSetupDialog::accept()
{
    // The printer is changed before the base class closes the dialog, so a caller returning from
    // exec() already finds the new layout. Reject is not overridden and leaves the printer alone.
    printer_.setPageLayout(pageLayout());
    QDialog::accept();
}

bool runPageSetUp(QPrinter& printer, QWidget* parent)
{
    // Either dialog applies the choice to the printer itself, so the caller gets only the
    // confirmation.
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    PageSetupDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace lab
