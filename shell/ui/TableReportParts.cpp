/*
 * Looks up report parts by number or by table and loads, shows or unloads them, while a zero-delay
 * timer builds missing ones ahead of use. Table calls go through partOfTable, whose 0 for an
 * unknown table makes part and peek return nullptr, so such calls do nothing. Preparation builds
 * one part per timer shot and re-arms itself until a pass finds nothing left to build.
 */
#include "shell/ui/TableReportParts.h"

#include "platform/ui/CheckOption.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/TextCell.h"
#include "shell/ui/TableReportPart.h"

#include <QCoreApplication>
#include <QTimer>

namespace lab {

struct TableReportParts::Held {
    FormHolder<TableReportPart> form;
    int firstTable;
    int lastTable;
};

TableReportParts::TableReportParts(std::vector<Part> parts) : idle_(std::make_unique<QObject>())
{
    for (Part& p : parts)
        parts_.push_back(std::unique_ptr<Held>(
            new Held{FormHolder<TableReportPart>(std::move(p.create)), p.firstTable, p.lastTable}));
    prepareWhenIdle();
}

TableReportParts::~TableReportParts() = default;

int TableReportParts::partOfTable(int table) const
{
    // With ranges 1 to 3 and 4 to 6, table 5 matches at k = 1 and gives part 2. If ranges overlap,
    // the first one wins.
    for (std::size_t k = 0; k < parts_.size(); ++k)
        if (parts_[k]->firstTable <= table && table <= parts_[k]->lastTable) return static_cast<int>(k) + 1;
    return 0;
}

TableReportPart* TableReportParts::part(int n)
{
    if (n < 1 || n > partCount()) return nullptr;
    return parts_[static_cast<std::size_t>(n - 1)]->form.get();
}

TableReportPart* TableReportParts::peek(int n) const
{
    if (n < 1 || n > partCount()) return nullptr;
    const auto& h = parts_[static_cast<std::size_t>(n - 1)]->form;
    return h.isLoaded() ? h.peek() : nullptr;
}

void TableReportParts::loadAllHidden()
{
    for (auto& h : parts_) h->form.get();
    for (auto& h : parts_)
        if (TableReportPart* p = h->form.peek()) p->hide();
}

void TableReportParts::setTableEnabled(int table, bool enabled)
{
    TableReportPart* p = part(partOfTable(table));
    if (!p) return;
    if (LabFrame* f = p->frame(table)) f->setInputEnabled(enabled);
    if (LabCheckBox* c = p->check1(table)) c->setEnabled(enabled);
}

bool TableReportParts::isTableTicked(int table) const
{
    // Goes through peek, so that asking about a tick does not load the part.
    TableReportPart* p = peek(partOfTable(table));
    LabCheckBox* c = p ? p->check1(table) : nullptr;
    return c && c->value() == vbChecked;
}

void TableReportParts::setBoxEnabled(int n, const std::string& box, bool enabled)
{
    if (TableReportPart* p = part(n))
        if (TextCell* b = p->entryBoxByName(box)) b->setEnabled(enabled);
}

void TableReportParts::showPart(int n)
{
    if (TableReportPart* p = part(n)) p->show();
}

void TableReportParts::viewPart(int n, const std::function<void()>& hideBench)
{
    TableReportPart* p = part(n);
    if (!p) return;
    // Reached only once the part exists: a wrong n has returned above with the bench still
    // visible.
    if (hideBench) hideBench();
    p->show();
    p->recheckWholePart();
}

void TableReportParts::unloadAll()
{
    for (auto& h : parts_) h->form.unload();
    prepareWhenIdle();
}

void TableReportParts::prepareWhenIdle()
{
    if (preparing_ || !QCoreApplication::instance()) return;
    preparing_ = true;
    // idle_ is the timer's context, so destroying it cancels a pending call that would otherwise
    // use a dead object.
    QTimer::singleShot(0, idle_.get(), [this] { prepareNext(); });
}

void TableReportParts::prepareNext()
{
    // Cleared first, or the prepareWhenIdle call below would return at once and the chain would
    // stop after one part.
    preparing_ = false;
    for (auto& h : parts_) {
        if (h->form.isLoaded() || h->form.isPrepared()) continue;
        h->form.prepare();
        // The next one at the next idle moment: the events between go first.
        prepareWhenIdle();
        return;
    }
}

}  // namespace lab
