// Writes one strip per picture transition into a folder, its frames at 0, 25,
// 50, 75 and 100 % side by side, for a person to look at.
//
//   transition-gallery FOLDER
#include "transitions/transition_effects.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

// A letter on a plain background.
QImage letterPicture(QSize size, QColor background, QColor ink, QChar letter)
{
    // Premultiplied ARGB is a format QPainter draws to and blends quickly; the strip uses the same
    // one.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(background);
    QPainter painter(&picture);
    QFont font = painter.font();
    // Pixels rather than points keep the letter independent of the screen's resolution: a 120
    // pixel high picture gets a 90 pixel font.
    font.setPixelSize(size.height() * 3 / 4);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString(letter));
    return picture;
}

// The frame size comes from `from` alone, so `to` is expected to match it. With the 160 by 120
// pictures of main, the strip is 5 * 160 + 4 * 4 = 816 pixels wide and 120 high, the gaps showing
// as grey bars.
QImage stripOf(int style, const QImage& from, const QImage& to)
{
    constexpr int frames = 5;
    constexpr int gap = 4;
    const QSize size = from.size();
    QImage strip(frames * size.width() + (frames - 1) * gap, size.height(),
                 QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::gray);
    QPainter painter(&strip);
    // Frame 2 starts at x = 2 * (160 + 4) = 328 and shows progress 2 / 4.0 = 0.5. The 1.0 makes
    // the division floating point; whole numbers would give 0 for every frame but the last.
    for (int index = 0; index < frames; ++index)
        painter.drawImage(
            index * (size.width() + gap), 0,
            renderTransition(from, to, TTransitionFrame{style, index / (frames - 1.0)}));
    return strip;
}

} // namespace

int main(int argc, char** argv)
{
    // Everything is drawn into images; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Drawing text needs the application object for its fonts, even though no window is opened.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: transition-gallery FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Making "." creates the folder itself with its missing parents, and succeeds when it already
    // exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "could not make the folder %s\n", argv[1]);
        return 1;
    }
    const QSize size(160, 120);
    const QImage from = letterPicture(size, QColor(30, 60, 200), Qt::white, QLatin1Char('A'));
    const QImage to = letterPicture(size, QColor(250, 220, 40), Qt::black, QLatin1Char('B'));
    // A failed write is counted and the loop goes on, so one run names every strip that could not
    // be written and still ends with exit code 1.
    int failures = 0;
    for (int style = 1; style <= TransitionEffectCount; ++style) {
        // Padding to three digits keeps the files in style order when sorted by name: style 7
        // gives transition_007.png.
        const QString file =
            folder.filePath(QStringLiteral("transition_%1.png")
                                .arg(QString::number(style).rightJustified(3, QLatin1Char('0'))));
        if (!stripOf(style, from, to).save(file)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
