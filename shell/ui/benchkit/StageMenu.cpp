/*
 * Builds a checkable menu from a StageMenuSpec and turns clicks on its items into hint labels and
 * an instruction message. buildMenu copies the spec and must run before buildHints, which reads
 * the labels from that copy. Menu clicks and direct calls both end in click(), which looks up the
 * action and the spec entry under the same name.
 */
#include "shell/ui/benchkit/StageMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

namespace lab::bench {

std::string stageMessage(const StageItem& item)
{
    // The separator goes before each line but the first, so {"A", "", "B"} gives "A\r\n\r\nB" and
    // no lines give an empty string.
    std::string text;
    for (std::size_t i = 0; i < item.lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += item.lines[i];
    }
    return text;
}

void StageMenu::buildHints(QWidget* parent)
{
    hints_.clear();
    for (const StageHint& h : spec_.hints) {
        auto* lb = new LabLabel(QString::fromUtf8(h.name), parent);
        lb->setCaption(QString::fromUtf8(h.caption));
        lb->setForeColor(vbColor(0x000000FF));
        lb->setBackColor(Qt::white);
        lb->setFont(vbFont("Arial", h.points, true));
        lb->setAlignmentVb(2);
        lb->setBorderStyle(1);
        lb->setWordWrap(true);
        lb->setToolTip(QString::fromUtf8(h.tooltip));
        setTwipsGeometry(lb, h.left, h.top, h.width, h.height);
        hints_.push_back(lb);
    }
}

void StageMenu::buildMenu(QMenuBar* bar, QWidget* form, const StageMenuSpec& spec)
{
    // The copy takes the const char* pointers, not the characters. click() reads titles and lines
    // later, so the strings must outlive the menu.
    spec_ = spec;
    form_ = form;
    QMenu* order = bar->addMenu(QStringLiteral("Порядок работы"));
    order->setObjectName(QStringLiteral("MnuПорядок"));
    addItems(order, spec_.items);
}

void StageMenu::addItems(QMenu* menu, const std::vector<StageItem>& items)
{
    for (const StageItem& it : items) {
        const QString name = QString::fromUtf8(it.name);
        // A group gets no entry in actions_, so its name leads click() to no action.
        if (!it.children.empty()) {
            QMenu* sub = menu->addMenu(QString::fromUtf8(it.caption));
            sub->setObjectName(name);
            addItems(sub, it.children);
            continue;
        }
        QAction* a = menu->addAction(QString::fromUtf8(it.caption));
        a->setObjectName(name);
        a->setCheckable(true);
        // The click inverts the mark itself, as a direct call does.
        QObject::connect(a, &QAction::triggered, [this, a, name] {
            // Qt has already flipped the mark when triggered arrives. Flipping it back leaves the
            // flip in click() as the only one: clear, set by Qt, cleared here, set by click().
            // setChecked does not emit triggered, so there is no loop.
            a->setChecked(!a->isChecked());
            click(name);
        });
        actions_.emplace_back(name, a);
    }
}

const StageItem* StageMenu::find(const std::vector<StageItem>& items, const QString& name) const
{
    // Depth first; the pointer returned leads into the list passed in, for click() into spec_.
    for (const StageItem& it : items) {
        if (QString::fromUtf8(it.name) == name)
            return &it;
        if (const StageItem* c = find(it.children, name))
            return c;
    }
    return nullptr;
}

QAction* StageMenu::item(const QString& name) const
{
    for (const auto& [n, a] : actions_)
        if (n == name)
            return a;
    return nullptr;
}

LabLabel* StageMenu::hint(int index) const
{
    return index >= 0 && index < int(hints_.size()) ? hints_[size_t(index)] : nullptr;
}

void StageMenu::hideHints()
{
    for (LabLabel* h : hints_)
        h->hide();
}

void StageMenu::click(const QString& name)
{
    QAction* a = item(name);
    const StageItem* it = find(spec_.items, name);
    if (!a || !it)
        return;
    a->setChecked(!a->isChecked());
    if (form_) {
        form_->activateWindow();
        form_->setFocus();
    }
    // Measured against the labels built, so before buildHints an index counts as no hint.
    const bool hasHint = it->hint >= 0 && it->hint < int(hints_.size());
    if (a->isChecked() || it->showsAlways) {
        if (it->hidesHints && a->isChecked())
            hideHints();
        if (hasHint)
            for (int i = 0; i < int(hints_.size()); ++i)
                hints_[size_t(i)]->setVisible(i == it->hint);
        else if (it->hidesHints)
            hideHints();
        // An item without lines (a bench's description toggle) shows no message.
        if (!it->lines.empty())
            MsgBox(QString::fromStdString(stageMessage(*it)), MsgButtons::OK, MsgIcon::Information,
                   QString::fromUtf8(it->title));
    } else if (hasHint) {
        // Other items keep their marks, yet a label one of them put up is hidden too.
        hideHints();
    }
}

}  // namespace lab::bench
