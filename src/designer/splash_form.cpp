/*
 * Runs a splash window as a chain of timers: fade in, hold, stay, close. `m_opacity` ties the
 * chain together, because a close request is refused while it is above 0 and starts the fade-out
 * instead. Each fade-out step ends by asking to close again, and the request that finds the
 * opacity at 0 is accepted and queues `finished`.
 */
#include "splash_form.h"

#include "controls/anti_aliased_label.h"
#include "design_core/designer_icon.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

// Opacity per tick: the fade-in goes 1, 27, 53 and so on to 235, then 255, in ten steps; the
// fade-out takes 26 steps, 255 down to 5 and then 0.
constexpr int fadeInRise = 26;
constexpr int fadeOutFall = 10;

void paintBand(QPainter& painter, int band, double from, double to, int width)
{
    // Band 0 or 128 gives 255, which is white; band 127 or 255 gives 1, almost pure blue.
    const int level = 255 - 2 * (band % 128);
    const int top = qRound(from);
    // The height comes from two rounded edges, not from a rounded height, so neighbouring bands
    // meet without a gap or an overlap.
    painter.fillRect(QRect(0, top, width, qRound(to) - top), QColor(level, level, 255));
}

TAntiAliasedLabel* productLabel(QWidget& parent)
{
    auto* label = new TAntiAliasedLabel(&parent);
    label->Font.Name = QStringLiteral("Impact");
    label->Font.Height = -47;
    label->Font.Style = fsBold;
    TFontEffect& effect = label->Effect.FontEffect;
    effect.Shadow.Enabled = true;
    effect.Shadow.OffsetX = 4;
    effect.Shadow.OffsetY = 4;
    effect.Gradual.Enabled = true;
    effect.Gradual.Style = gsCenterToTB;
    effect.Gradual.EndColor = 0xA00000; // dark blue
    label->Effect.Transparent = true;
    label->setCaption(QStringLiteral("Quillmere"));
    label->setGeometry(71, 35, 505, 62);
    label->Loaded();
    return label;
}

} // namespace

QImage splashBackground(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Dividing by 255 while painting 256 bands puts the last band's lower edge one step below the
    // image, where the painter clips it.
    const double step = size.height() / 255.0;
    for (int band = 0; band < 128; ++band)
        paintBand(painter, band, (127 - band) * step, (128 - band) * step, size.width());
    for (int band = 128; band < 256; ++band)
        paintBand(painter, band, band * step, (band + 1) * step, size.width());
    return image;
}

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setWindowTitle(QStringLiteral("Quillmere"));
    setFixedSize(clientSize);
    // Starts at 1, not 0: `closeEvent` takes 0 as a finished fade-out.
    setWindowOpacity(m_opacity / 255.0);

    auto* background = new QLabel(this);
    background->setGeometry(rect());
    background->setPixmap(QPixmap::fromImage(splashBackground(clientSize)));
    auto* icon = new QLabel(this);
    icon->setGeometry(24, 48, 32, 32);
    icon->setPixmap(QPixmap::fromImage(designerIconImage(32)));
    productLabel(*this)->raise();

    m_fadeIn.setInterval(10);
    m_fadeOut.setInterval(10);
    m_hold.setInterval(500);
    m_stay.setInterval(500);
    // A step that wants another tick starts its timer again, so a phase ends by simply not doing
    // so.
    for (QTimer* timer : {&m_fadeIn, &m_hold, &m_stay, &m_fadeOut})
        timer->setSingleShot(true);
    connect(&m_fadeIn, &QTimer::timeout, this, &TSplashForm::fadeInStep);
    connect(&m_hold, &QTimer::timeout, &m_stay, qOverload<>(&QTimer::start));
    connect(&m_stay, &QTimer::timeout, this, &QWidget::close);
    connect(&m_fadeOut, &QTimer::timeout, this, &TSplashForm::fadeOutStep);
}

void TSplashForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - rect().center());
    m_fadeIn.start();
}

void TSplashForm::closeEvent(QCloseEvent* event)
{
    if (m_opacity > 0) {
        event->ignore();
        // Whatever phase the window is in, it now fades out.
        m_fadeIn.stop();
        m_hold.stop();
        m_stay.stop();
        // Starting a running timer again would set back its 10 ms, so repeated close requests
        // could hold up the fade.
        if (!m_fadeOut.isActive())
            m_fadeOut.start();
        return;
    }
    m_fadeOut.stop();
    event->accept();
    // The window hides only once this event is accepted. What follows the
    // splash may open a modal dialog at once (the new project wizard), which
    // would otherwise show over a splash window that is still mapped.
    QMetaObject::invokeMethod(this, &TSplashForm::finished, Qt::QueuedConnection);
}

void TSplashForm::fadeInStep()
{
    // This extra tick at full opacity hands over to the hold phase.
    if (m_opacity == 255) {
        m_hold.start();
        return;
    }
    setOpacity(m_opacity >= 255 - fadeInRise ? 255 : m_opacity + fadeInRise);
    m_fadeIn.start();
}

void TSplashForm::fadeOutStep()
{
    if (m_opacity > 0)
        setOpacity(m_opacity <= fadeOutFall ? 0 : m_opacity - fadeOutFall);
    // While the window is still visible, `closeEvent` refuses this and starts the timer for the
    // next step.
    close();
}

void TSplashForm::setOpacity(int opacity)
{
    // Stored before the signal goes out, so a slot that calls `opacity()` reads the new value.
    m_opacity = opacity;
    setWindowOpacity(opacity / 255.0);
    Q_EMIT opacityChanged(opacity);
}
