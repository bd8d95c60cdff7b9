// screen_grab OUT.png [SECONDS]: waits until the X screen shows something
// other than its bare background and stays the same for half a second (a
// window drawn with its pictures), then saves the screen as OUT.png and
// prints the number of distinct colours on it.  Exit 1 when nothing showed
// within SECONDS (default 20).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QThread>

#include <cstdio>

namespace {

int distinctColours(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) seen.insert(row[x]);
    }
    return int(seen.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screen_grab OUT.png [SECONDS]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const double seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 20.0;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "screen_grab: no screen\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    QImage last;
    while (clock.elapsed() < seconds * 1000) {
        QThread::msleep(500);
        QCoreApplication::processEvents();
        const QImage now = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        const int colours = distinctColours(now);
        if (colours > 1 && now == last) {
            if (!now.save(QString::fromLocal8Bit(argv[1]))) {
                std::fprintf(stderr, "screen_grab: cannot write %s\n", argv[1]);
                return 2;
            }
            std::printf("colours %d\n", colours);
            return 0;
        }
        last = colours > 1 ? now : QImage();
    }
    std::fprintf(stderr, "screen_grab: nothing showed within %g s\n", seconds);
    return 1;
}
