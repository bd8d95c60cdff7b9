/*
 * Builds the labels, schematic, table buttons and menu bar of a bench form from twips places,
 * object names and callbacks. The parent passed in owns each new widget, so the returned pointers
 * are for further setup, not for deletion. Button and menu callbacks are tied to a separate
 * context object and stop when it is destroyed.
 */
#include "shell/ui/benchkit/BenchControls.h"

#include "platform/ui/App.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/Sound.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>

namespace lab::bench {

LabLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                   int height)
{
    auto* lb = captionLabel(parent, caption, left, top, width, height);
    lb->setObjectName(name);
    return lb;
}

SchematicOverlay* addSchematic(QWidget* parent, const QString& name, const QString& toolTip, const QString& svgPath,
                               int left, int top, int width, int height)
{
    auto* picture = new SchematicOverlay(parent);
    picture->setObjectName(name);
    picture->setToolTip(toolTip);
    picture->loadSchematic(svgPath);
    setTwipsGeometry(picture, left, top, width, height);
    return picture;
}

void makeDisplay(LabLabel* label, double points)
{
    makeDigitalDisplay(label, vbFont("MS Sans Serif", points, true));
}

void playClick() { playSound(QStringLiteral("click.WAV")); }

QString pictureName(int number) { return QStringLiteral("Picture%1").arg(number); }

QString pictureAsset(const QString& folder, int number)
{
    // Joined without a separator, so the folder must end in a slash: "pictures/" and 2 give
    // "pictures/Picture2.svg".
    return assetPath(QStringLiteral("%1%2.svg").arg(folder, pictureName(number)));
}

QPushButton* addTableButton(QWidget* parent, QObject* context, int n, int left, int top, int width, int height,
                            const std::function<void()>& onClick)
{
    auto* b = new QPushButton(QStringLiteral("Таблица %1").arg(n), parent);
    b->setObjectName(QStringLiteral("Command(%1)").arg(n));
    b->setToolTip(QStringLiteral("Перейти к заполнению таблицы %1").arg(n));
    setTwipsGeometry(b, left, top, width, height);
    // The lambda keeps its own copy of onClick, since the reference may be to a temporary that is
    // gone by the first press. It also drops the checked flag that clicked sends.
    QObject::connect(b, &QPushButton::clicked, context, [onClick] { onClick(); });
    return b;
}

namespace {

void addItem(QMenuBar* bar, QObject* context, const QString& caption, const QString& name,
             const std::function<void()>& handler)
{
    QAction* action = bar->addAction(caption);
    action->setObjectName(name);
    // The handler is copied here too, so the caller's BenchMenuHandlers need not outlive the
    // building of the menu.
    QObject::connect(action, &QAction::triggered, context, [handler] { handler(); });
}

}  // namespace

void buildMenuBar(QMenuBar* bar, QObject* context, const BenchMenuHandlers& handlers,
                  const std::function<void()>& middle)
{
    addItem(bar, context, QStringLiteral("Выход"), QStringLiteral("mnuВыход"), handlers.exit);
    addItem(bar, context, QStringLiteral("Литература"), QStringLiteral("mnuЛит"), handlers.literature);
    // Items appear in the order they are added, so middle has to run exactly here for its menus to
    // land between the second and third fixed items. An empty function is allowed and adds
    // nothing.
    if (middle)
        middle();
    addItem(bar, context, QStringLiteral("Справка"), QStringLiteral("MnuСправка"), handlers.help);
    addItem(bar, context, QStringLiteral("О программе"), QStringLiteral("MnuПрограмма"), handlers.about);
}

}  // namespace lab::bench
