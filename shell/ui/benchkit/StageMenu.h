#pragma once
// The bench's stage menu "Порядок работы": check items (some grouped in a
// submenu), each with a message box of instructions and, for most, a red
// hint label on the schematic with the stage's switch settings.  A click
// inverts the item's mark; a set mark shows the item's hint (the others
// hidden) and its message, a cleared one hides every hint.  An item without
// a hint touches no label; one without lines shows no message.
#include <string>
#include <vector>

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace lab {
class LabLabel;
}

namespace lab::bench {

struct StageItem {
    const char* name;     // objectName of the item ("MnuЭтап(1)", "MnuЭтап21")
    const char* caption;  // its caption
    int hint = -1;        // index into StageMenuSpec::hints; -1 none
    const char* title = nullptr;     // title of the message box
    std::vector<const char*> lines;  // message, joined by CR LF; "" is an empty line
    // A submenu: the items below, no action of its own.
    std::vector<StageItem> children = {};
    // The hint and the message at every click, whatever the mark (the FM bench).
    bool showsAlways = false;
    // An item without a hint of its own that hides every hint when its mark
    // is set (a bench's purpose item).
    bool hidesHints = false;
};

struct StageHint {
    const char* name;     // "Label13"
    const char* caption;
    const char* tooltip;  // "Начальные положения переключателей"
    int left, top, width, height;
    double points = 8.25;  // bold Arial
};

struct StageMenuSpec {
    std::vector<StageItem> items;
    std::vector<StageHint> hints;
};

// The message of an item: its lines joined by CR LF.
std::string stageMessage(const StageItem& item);

class StageMenu {
public:
    // The menu "Порядок работы" (MnuПорядок); `form` gets the focus on a click.
    void buildMenu(QMenuBar* bar, QWidget* form, const StageMenuSpec& spec);
    // The hint labels of the stage menu given to buildMenu on `parent` (the
    // schematic's place on the form), shown.
    void buildHints(QWidget* parent);

    // Hides every hint label (the bench's start).
    void hideHints();
    // A click on item `name` (also as a direct call).
    void click(const QString& name);

    QAction* item(const QString& name) const;
    LabLabel* hint(int index) const;
    int hintCount() const { return int(hints_.size()); }

private:
    void addItems(QMenu* menu, const std::vector<StageItem>& items);
    const StageItem* find(const std::vector<StageItem>& items, const QString& name) const;

    StageMenuSpec spec_;
    QWidget* form_ = nullptr;
    std::vector<LabLabel*> hints_;
    std::vector<std::pair<QString, QAction*>> actions_;
};

}  // namespace lab::bench
