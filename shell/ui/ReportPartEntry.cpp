/*
 * Turns a text cell into a validated number entry: each change runs the validator, shows its
 * messages, writes the corrected text back and hands the accepted number to the caller. The two
 * functions share this sequence and differ in passing one value or a pair.
 */
#include "shell/ui/ReportPartEntry.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"

#include <memory>

namespace lab {

void attachNumericEntry(TextCell* cell, const NumericFieldRules& rules, std::function<void(float)> store)
{
    cell->setMaxLength(kMaxEntryLength);
    // The flag is shared so that every copy of the handler sees the same one; without it the
    // setText below would start the handler again.
    auto busy = std::make_shared<bool>(false);
    cell->onChange = [cell, rules, store = std::move(store), busy] {
        if (*busy) return;  // the chain's own final write
        EntryOutcome o = cell->isStudentChange()
                             ? enterChange(cell->textBeforeChange().toStdString(), cell->text().toStdString(), rules)
                             : enterText(cell->text().toStdString(), rules);
        *busy = true;
        for (const auto& m : o.messages) MsgBox(QString::fromStdString(m));
        cell->setText(QString::fromStdString(o.text));
        *busy = false;
        // Runs last, when the box already shows its final text; if nothing was stored, the
        // caller's old value stays.
        if (o.stored && store) store(*o.stored);
    };
}

void attachBandEdgeEntry(TextCell* cell, const NumericFieldRules& rules, std::function<void(float, float)> store)
{
    cell->setMaxLength(kMaxEntryLength);
    auto busy = std::make_shared<bool>(false);
    cell->onChange = [cell, rules, store = std::move(store), busy] {
        if (*busy) return;  // the chain's own final write
        EntryOutcome o = cell->isStudentChange()
                             ? enterChange(cell->textBeforeChange().toStdString(), cell->text().toStdString(), rules)
                             : enterText(cell->text().toStdString(), rules);
        *busy = true;
        for (const auto& m : o.messages) MsgBox(QString::fromStdString(m));
        cell->setText(QString::fromStdString(o.text));
        *busy = false;
        if (o.stored && store) store(*o.stored, o.storedUpper.value_or(0.0f));
    };
}

}  // namespace lab
