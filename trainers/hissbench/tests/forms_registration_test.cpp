// The bench's registration takes the shell's rule on the pictures folder:
// a folder that cannot take the pictures is named with its reason before
// the bench opens, and the bench opens all the same.
#include "platform/ui/MessageBox.h"
#include "platform/ui/UserFolders.h"
#include "shell/ui/Registration.h"
#include "trainers/hissbench/forms/StudentRegistration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace hissbench {
namespace {

TEST(Registration, AHomeThatIsAFileIsNamedBeforeTheBench)
{
    QCoreApplication::setApplicationName(QStringLiteral("hissbench"));
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QFile home(tmp.filePath(QStringLiteral("home")));
    ASSERT_TRUE(home.open(QIODevice::WriteOnly));
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.fileName()));
    lab::MessageBoxRecorder boxes;
    StudentSession session;
    int boxesAtBench = -1;
    lab::FormHolder<lab::FrmRegistration> registration(
        [&] { return makeRegistration(session, [&] { boxesAtBench = boxes.count(); }); });
    lab::FrmRegistration* reg = registration.get();
    const QString folder = reg->folder;
    reg->TextSurname->setText(QStringLiteral("Иванов"));
    reg->TextGroup->setText(QStringLiteral("РТ-11"));
    reg->CmdNewWork_Click();
    qputenv("HOME", savedHome);
    EXPECT_EQ(boxesAtBench, 1);
    ASSERT_EQ(boxes.count(), 1);
    const QString text = boxes.last().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Сохранить рисунки в папке"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(folder))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("находится файл"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Работать с программой можно, но сохранить рисунки там нельзя.")))
        << text.toStdString();
}

}  // namespace
}  // namespace hissbench
