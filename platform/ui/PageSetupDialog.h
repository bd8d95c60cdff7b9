#pragma once
// The page set-up dialog for a printer that the system's page set-up dialog
// does not serve (a PDF file, the only printer of a machine without a print
// system): paper size, orientation and the four margins in millimetres.
// It opens at the printer's page layout; OK gives the printer the layout
// chosen, Cancel leaves the printer as it was.
#include <QDialog>
#include <QPageLayout>

class QComboBox;
class QDoubleSpinBox;
class QPrinter;
class QRadioButton;

namespace lab {

class PageSetupDialog : public QDialog {
    Q_OBJECT
public:
    // printer must outlive the dialog.
    explicit PageSetupDialog(QPrinter& printer, QWidget* parent = nullptr);

    // The layout the dialog shows now.
    QPageLayout pageLayout() const;

    void accept() override;

private:
    void limitMargins();

    QPrinter& printer_;
    QComboBox* paper_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QDoubleSpinBox* left_ = nullptr;
    QDoubleSpinBox* top_ = nullptr;
    QDoubleSpinBox* right_ = nullptr;
    QDoubleSpinBox* bottom_ = nullptr;
};

// The page set-up for this printer: the system's dialog for a printer of the
// print system, PageSetupDialog for any other.  True when confirmed.
bool runPageSetUp(QPrinter& printer, QWidget* parent);

}  // namespace lab
