/*
 * Renders the frames of each transition effect into PNG strips for viewing, and only when an
 * environment variable names a folder; the checks cover just the folder and the saving.
 */
#include "transition_pictures.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Writes one strip per effect, its frames at 0, 25, 50, 75 and 100 % side by
// side, for a person to look at.
TEST(TransitionGallery, WritesAStripPerEffect)
{
    const QString folder = qEnvironmentVariable("QUILL_GALLERY_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set QUILL_GALLERY_DIR to a folder to write the gallery into";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QSize size(160, 120);
    const QImage from = letterPicture(size, QColor(30, 60, 200), Qt::white, QLatin1Char('A'));
    const QImage to = letterPicture(size, QColor(250, 220, 40), Qt::black, QLatin1Char('B'));
    constexpr int frames = 5;
    constexpr int gap = 4;
    for (int style = 1; style <= TransitionEffectCount; ++style) {
        // Five frames of 160 pixels and four gaps of 4 make 816 columns.
        QImage strip(frames * size.width() + (frames - 1) * gap, size.height(),
                     QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::gray);
        QPainter painter(&strip);
        // Index 3, for example, is drawn at x = 492 with progress 3 / 4.0 = 0.75; the 1.0 in the
        // divisor avoids integer division.
        for (int index = 0; index < frames; ++index)
            painter.drawImage(index * (size.width() + gap), 0,
                              frameOf(style, index / (frames - 1.0), from, to));
        painter.end();
        // Padding to three digits, as in transition_007.png, makes the files sort by effect
        // number.
        const QString file = QStringLiteral("transition_%1.png")
                                 .arg(QString::number(style).rightJustified(3, QLatin1Char('0')));
        EXPECT_TRUE(strip.save(QDir(folder).filePath(file))) << file.toStdString();
    }
}

} // namespace
