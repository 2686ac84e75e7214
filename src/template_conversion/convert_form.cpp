/*
 * Shows a template conversion as it runs: the dialog hands itself to convertTemplates as the
 * observer and turns the calls it gets back into label texts and bar positions. A run starts from
 * one of the two buttons or from convertUnattended, and either way goes through convert, which
 * reads the folder from m_designerFolder, so that has to be set first. The work holds the window's
 * own thread, so the callbacks that change the display end in showProgress, which lets the change
 * be painted.
 */
#include "convert_form.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// The text doubles as the object name. Later phases replace only the text, so the label can still
// be found by its first name.
QLabel* namedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(text);
    return label;
}

QProgressBar* progressBar(const QString& name, QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setTextVisible(false);
    return bar;
}

// An empty phase shows an empty bar; a range of 0 to 0 would make the bar
// show the busy animation instead.
void setProgress(QProgressBar& bar, int value, int maximum)
{
    // The range goes first because QProgressBar ignores a value outside it: after a phase of 3
    // files, value 7 of 7 would be dropped while the range still ended at 3.
    bar.setRange(0, qMax(maximum, 1));
    bar.setValue(value);
}

} // namespace

TConvertForm::TConvertForm(QWidget* parent)
    : QDialog(parent)
    , m_phaseLabel(namedLabel(QStringLiteral("Label1"), this))
    , m_groupLabel(namedLabel(QStringLiteral("Label2"), this))
    , m_overallBar(progressBar(QStringLiteral("AllBar"), this))
    , m_currentCaption(new QLabel(QStringLiteral("Current:"), this))
    , m_currentBar(progressBar(QStringLiteral("CurrentBar"), this))
    , m_toTextButton(new QPushButton(QStringLiteral("To Text"), this))
    , m_textToTempButton(new QPushButton(QStringLiteral("Text To Temp"), this))
{
    setObjectName(QStringLiteral("ConvertForm"));
    setWindowTitle(QStringLiteral("Convert Template"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setProgress(*m_overallBar, 0, 0);
    setProgress(*m_currentBar, 0, 0);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_phaseLabel, 0, 0, 1, 2);
    grid->addWidget(m_groupLabel, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("All:"), this), 2, 0);
    grid->addWidget(m_overallBar, 2, 1);
    grid->addWidget(m_currentCaption, 3, 0);
    grid->addWidget(m_currentBar, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_toTextButton);
    buttons->addWidget(m_textToTempButton);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(420);

    connect(m_toTextButton, &QPushButton::clicked, this,
            [this] { convert(TConversionDirection::ToText); });
    connect(m_textToTempButton, &QPushButton::clicked, this,
            [this] { convert(TConversionDirection::TextToTemp); });
}

TConversionSummary TConvertForm::convert(TConversionDirection direction)
{
    // A second press while a run shows its progress would start a run
    // inside the run.
    m_toTextButton->setEnabled(false);
    m_textToTempButton->setEnabled(false);
    // Returns only when the run is over; until then the callbacks below are called from inside
    // this line.
    const TConversionSummary summary = convertTemplates(m_designerFolder, direction, *this);
    m_toTextButton->setEnabled(true);
    m_textToTempButton->setEnabled(true);
    return summary;
}

void TConvertForm::convertUnattended(const QString& designerFolder)
{
    m_designerFolder = designerFolder;
    m_toTextButton->hide();
    m_textToTempButton->hide();
    show();
    // The zero timer puts the run off until the event loop turns, so the caller can still connect
    // to unattendedRunFinished after this method returns. With the dialog as context, the call is
    // dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] {
        convert(TConversionDirection::TextToTemp);
        Q_EMIT unattendedRunFinished();
    });
}

void TConvertForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame, title bar included, is what gets centred, and move also places the frame, so
        // its top left corner needs no correction.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TConvertForm::phaseStarted(const QString& label, TPhaseLayout layout)
{
    // A hidden group label keeps its old text until groupStarted sets another.
    m_phaseLabel->setText(label);
    m_groupLabel->setVisible(layout.groupShown);
    m_currentCaption->setVisible(layout.currentBarShown);
    m_currentBar->setVisible(layout.currentBarShown);
    showProgress();
}

void TConvertForm::groupStarted(const QString& group)
{
    m_groupLabel->setText(group);
    showProgress();
}

void TConvertForm::overallProgress(int value, int maximum)
{
    setProgress(*m_overallBar, value, maximum);
    showProgress();
}

void TConvertForm::currentProgress(int value, int maximum)
{
    setProgress(*m_currentBar, value, maximum);
    showProgress();
}

void TConvertForm::fileHandled(const QString&, TFileOutcome) {}

void TConvertForm::showProgress()
{
    // Mouse and key input is held back while paint events go through. In a hidden window nothing
    // needs painting, so no events are handled.
    if (isVisible())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
