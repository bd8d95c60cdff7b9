/*
 * Builds a data-entry window from descriptions of frames, headings and boxes, and puts what is
 * typed into the session's record. DataEntry is the way in: Command_Click picks a table, gets the
 * form from holder_ and leaves only that table's frame visible. The form's handlers work on the
 * same table through selectedTable_; finalising locks the frame, marks the table filled and
 * informs the bench. The session's TableFilled is the shared state that decides whether a frame
 * may be enabled again. Table numbers and array elements count from 1.
 */
#include "reports2/DataEntryForm.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/ReportPartEntry.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <stdexcept>

namespace lab::reports2 {

QColor windowText() { return QApplication::palette().color(QPalette::WindowText); }

std::string EntryBox::objectName() const
{
    // Index 3 of Text_U gives "Text_U(3)", index 0 plain "Text_U". boxOf_ uses this name as its
    // key, so two boxes must not share it.
    return index > 0 ? name + "(" + std::to_string(index) + ")" : name;
}

std::string EntryBox::recordMember() const
{
    // An explicit member wins; otherwise a leading "Text_" is dropped, so Text_U belongs to the
    // record member U. A name without that prefix is used whole.
    if (!member.empty()) return member;
    const std::string prefix = "Text_";
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}

DataEntryForm::DataEntryForm(const DataEntryConfig& config, const std::vector<EntryFrame>& frames,
                             ReportSession& session, ReportBench& bench, const std::int16_t& selectedTable,
                             QWidget* parent)
    : LabForm(parent), config_(config), frames_(frames), session_(session), bench_(bench),
      selectedTable_(selectedTable)
{
    setObjectName(QStringLiteral("FrmОтчет"));
    setAttributes(config_.attributes);

    MnuФин = menuBar()->addAction(QStringLiteral("Финализация"));
    MnuФин->setObjectName(QStringLiteral("MnuФин"));
    connect(MnuФин, &QAction::triggered, this, &DataEntryForm::MnuФин_Click);
    MnuВерн = menuBar()->addAction(QStringLiteral("Вернуться"));
    MnuВерн->setObjectName(QStringLiteral("MnuВерн"));
    connect(MnuВерн, &QAction::triggered, this, &DataEntryForm::MnuВерн_Click);

    const QFont cellFont = vbFont(QStringLiteral("Times New Roman"), 12);
    for (const EntryFrame& f : frames_) {
        auto* frame = new LabFrame(QStringLiteral("%1(%2)").arg(config_.frameName).arg(f.table), f.caption, client());
        frame->setFont(vbFont(QStringLiteral("Times New Roman"), 12, true));
        frame->setForeColor(vbColor(0x000000FF));
        setTwipsGeometry(frame, f.left, f.top, f.width, f.height);
        frameOf_[f.table] = frame;
        for (const EntryHeading& h : f.headings) {
            auto* l = new LabLabel(h.name, frame);
            l->setFont(vbFont(QStringLiteral("Times New Roman"), h.points));
            l->setBorderStyle(1);
            l->setAlignmentVb(2);
            l->setForeColor(windowText());  // not the frame caption's red
            l->setCaption(h.text);
            setTwipsGeometry(l, h.left, h.top, h.width, h.height);
        }
        for (const EntryBox& b : f.boxes) {
            // Looked up before the cell is made, so a box without a matching record member throws
            // while the form is being built, not at the first typing. The entry handler keeps this
            // pointer, so the record object must stay at its address as long as the form lives.
            float* m = member(b);
            auto* cell = new TextCell(QString::fromStdString(b.objectName()), frame);
            cell->setFont(cellFont);
            cell->setAlignmentVb(2);
            setTwipsGeometry(cell, b.left, b.top, b.width, b.height);
            attachNumericEntry(cell, b.rules, [m](float v) { *m = v; });
            boxOf_[b.objectName()] = cell;
        }
    }
}

float* DataEntryForm::member(const EntryBox& b) const
{
    const RecordField* f = session_.layout().find(b.recordMember());
    if (!f || f->type != FieldType::Single) throw std::invalid_argument("no single record member " + b.recordMember());
    // Element 0 stands for a member that is not an array and is accepted only if the count is 1.
    // For a count of 5, elements 1 to 5 pass and 3 gives p + 2, while 0 and 6 throw.
    const int e = b.recordElement();
    if (e < 0 || e > f->count || (e == 0 && f->count != 1))
        throw std::invalid_argument("no element " + std::to_string(e) + " of " + b.recordMember());
    auto* p = static_cast<float*>(f->locate(session_.recordObject()));
    return e > 0 ? p + (e - 1) : p;
}

void DataEntryForm::Form_Load()
{
    const int t = selectedTable_;
    // The range is tested before TableFilled is indexed. A table already finalised stays locked
    // when the form is loaded again.
    if (config_.enableFrameOnOpen && t >= 1 && t <= session_.TableFilled.size() && session_.TableFilled[t] != 1) {
        if (LabFrame* f = frame(t)) f->setInputEnabled(true);
    }
}

void DataEntryForm::MnuФин_Click()
{
    const int t = selectedTable_;
    if (t < 1 || t > session_.TableFilled.size()) return;  // no table opened yet
    if (LabFrame* f = frame(t)) f->setInputEnabled(false);
    if (config_.disableTableButton) bench_.setTableButtonEnabled(t, false);
    // Set before the loop at the end, which would otherwise never find the last table filled.
    session_.TableFilled[t] = 1;
    if (config_.lightLamp) bench_.setTableLamp(t, config_.lampColor);
    if (config_.viewButtonsBeforeMessage) bench_.showViewButtons();
    // Reads the texts of this table's boxes once more into the record, so it ends up with what the
    // boxes show at finalising.
    if (config_.storeBoxesOnFinalise) {
        for (const EntryFrame& fr : frames_) {
            if (fr.table != t) continue;
            for (const EntryBox& b : fr.boxes) *member(b) = entryValue(box(b.objectName())->text().toStdString());
        }
    }
    // The view buttons are shown once in either case; the setting only chooses the side of the
    // message.
    MsgBox(config_.finalisedMessage, MsgButtons::OK, MsgIcon::Information, config_.finalisedTitle);
    if (!config_.viewButtonsBeforeMessage) bench_.showViewButtons();
    if (config_.hideWhenAllFinalised) {
        bool all = true;
        for (int i = 1; i <= session_.TableFilled.size(); ++i) all = all && session_.TableFilled[i] == 1;
        if (all) setVisible(false);
    }
}

void DataEntryForm::MnuВерн_Click()
{
    // Only hidden: the boxes keep their texts until unload().
    setVisible(false);
    bench_.showBench();
}

LabFrame* DataEntryForm::frame(int table) const
{
    auto it = frameOf_.find(table);
    return it == frameOf_.end() ? nullptr : it->second;
}

TextCell* DataEntryForm::box(const std::string& objectName) const
{
    auto it = boxOf_.find(objectName);
    return it == boxOf_.end() ? nullptr : it->second;
}

std::vector<TextCell*> DataEntryForm::boxes(int table) const
{
    std::vector<TextCell*> out;
    for (const EntryFrame& f : frames_)
        if (f.table == table)
            for (const EntryBox& b : f.boxes) out.push_back(box(b.objectName()));
    return out;
}

// The form is not built here but by the function handed to holder_. That function captures this,
// so the DataEntry must stay at its address while holder_ can call it.
DataEntry::DataEntry(DataEntryConfig config, std::vector<EntryFrame> frames, ReportSession& session, ReportBench& bench)
    : config_(std::move(config)), frames_(std::move(frames)), session_(session), bench_(bench),
      holder_([this] { return new DataEntryForm(config_, frames_, session_, bench_, SelectedTable); })
{
}

void DataEntry::Command_Click(int Index)
{
    const EntryFrame* target = nullptr;
    for (const EntryFrame& f : frames_)
        if (f.table == Index) target = &f;
    if (!target) return;  // no such table
    SelectedTable = static_cast<std::int16_t>(Index);
    DataEntryForm* form = holder_.get();  // Form_Load runs with the new SelectedTable
    // Form_Load does this for a form just loaded; here it also serves a form that already exists
    // when another table is picked.
    if (config_.enableFrameOnOpen && session_.TableFilled[Index] != 1) form->frame(Index)->setInputEnabled(true);
    form->setFormSizeTwips(target->width + config_.widthMargin, target->height + config_.heightMargin, true);
    // Only that frame visible; one already shown is not hidden and shown
    // again, which would repaint all its boxes.
    for (const EntryFrame& f : frames_) form->frame(f.table)->setVisible(f.table == Index);
    // Runs after sizing and frame selection but before show(), so changes made by the hook are in
    // place when the window appears.
    if (config_.onOpen) config_.onOpen(*form, Index);
    form->show();
}

void DataEntry::unload() { holder_.unload(); }

}  // namespace lab::reports2
