#pragma once
// SVG pictures written into a temporary folder for the controls tests.
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ui/tests/services_test_support.h"

namespace lab::testing {

// An SVG of the bench's twips coordinates (3000 x 1500) with one filled
// 300-twip square at (x, y); returns its path.
inline QString squareSvg(const QTemporaryDir& dir, const QString& name, int x, int y, const char* colour) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(writeBytes(path, QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='3000' height='1500' "
                                                "viewBox='0 0 3000 1500'><rect x='%1' y='%2' width='300' "
                                                "height='300' fill='%3'/></svg>")
                                     .arg(x)
                                     .arg(y)
                                     .arg(QString::fromLatin1(colour))
                                     .toUtf8()))
        << path.toStdString();
    return path;
}

}  // namespace lab::testing
