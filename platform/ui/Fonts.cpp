/*
 * Maps old Windows font names to substitute families in Qt's application-wide table and builds
 * fonts from family, size and style.
 */
#include "platform/ui/Fonts.h"

#include <QFont>
#include <QStringList>

namespace lab {

void installFontSubstitutions() {
    // The order is the preference: the second family serves where the first is not installed.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    const QStringList mono{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    struct Mapping {
        const char* name;
        const QStringList* to;
    };
    const Mapping mappings[] = {
        {"MS Sans Serif", &sans},   {"Microsoft Sans Serif", &sans}, {"Arial", &sans},
        {"Tahoma", &sans},          {"Verdana", &sans},              {"Times New Roman", &serif},
        {"MS Serif", &serif},       {"Courier", &mono},              {"Courier New", &mono},
    };
    for (const Mapping& m : mappings) {
        const QString name = QString::fromLatin1(m.name);
        if (QFont::substitutes(name) != *m.to) {
            // insertSubstitutions appends, so families already listed would otherwise stay ahead
            // of these.
            QFont::removeSubstitutions(name);
            QFont::insertSubstitutions(name, *m.to);
        }
    }
}

QFont vbFont(const QString& family, double points, bool bold, bool italic) {
    QFont f(family);
    // points must be above 0; Qt refuses other sizes with a warning.
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace lab
