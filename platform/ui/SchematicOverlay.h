#pragma once
// A schematic picture (SVG drawn in the bench's own twips coordinates) with
// fragments laid over it: each fragment is an SVG of the same coordinates,
// drawn with the same mapping, so the drawings line up by construction. A
// fragment is a transparent child widget named as in the form ("Picture2")
// that ignores the mouse; other controls placed on the schematic stay above
// the fragments.
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

class QSvgRenderer;

namespace lab {

class SchematicOverlay : public QWidget {
    Q_OBJECT
public:
    explicit SchematicOverlay(QWidget* parent = nullptr);
    ~SchematicOverlay() override;

    // The schematic itself; false when the file cannot be read.
    bool loadSchematic(const QString& svgPath);
    bool hasSchematic() const;
    // The schematic's own extent (its viewBox) in twips.
    QRectF viewBox() const;

    // Adds a fragment child named objectName (hidden at first unless
    // visible); false when the file cannot be read (the fragment then
    // exists but draws nothing).
    bool addFragment(const QString& objectName, const QString& svgPath, bool visible = false);
    void setFragmentVisible(const QString& objectName, bool visible);
    bool isFragmentVisible(const QString& objectName) const;
    QWidget* fragment(const QString& objectName) const;
    QStringList fragmentNames() const;

    void setBackColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    class Fragment;
    std::unique_ptr<QSvgRenderer> schematic_;
    QPixmap cache_;
    std::map<QString, Fragment*> fragments_;
    std::vector<Fragment*> order_;
    QColor back_ = Qt::white;
};

}  // namespace lab
