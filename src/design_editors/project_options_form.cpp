/*
 * Edits a project's title and hint settings while the hints themselves preview each change. load
 * copies the settings into m_edited and fills the controls from it; after that, changes flow the
 * other way, from the controls into m_edited and on to showPreview. The title is the exception and
 * is read only in accept. The preview also alters the pauses of the application-wide hints object,
 * so each way out has to pass through endPreview. The caller reads edited() once the dialog is
 * accepted.
 */
#include "project_options_form.h"

#include "colour_box.h"
#include "font_choice.h"

#include "controls/application_hints.h"
#include "controls/custom_hint.h"
#include "project/hint_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

namespace {

// The position in this table is the stored direction number. It also fills the combo box, so
// reordering it would change the meaning of saved settings.
const std::array<const char*, 4> directionTexts{"UpRight", "UpLeft", "DownRight", "DownLeft"};

constexpr int maxHintTime = 999999;

// The platform's own hints, which the designer uses whenever the dialog
// does not preview the custom ones.
constexpr int standardHintPause = 500;
constexpr int standardHintHidePause = 2000;

// Sets the range first, because a new spin box ends at 99 and would cut a value of 500 down to
// that. The box gets its parent when it is added to a layout.
QSpinBox* timeEdit(int laidOutValue)
{
    auto* edit = new QSpinBox;
    edit->setRange(0, maxHintTime);
    edit->setValue(laidOutValue);
    return edit;
}

// Clicks on the font sample open the font dialog, as its button does.
class TClickFilter : public QObject {
public:
    // Owned by the parent, which is the form here and not the watched label. The callback captures
    // the form, so the filter must not outlive it.
    TClickFilter(QObject* parent, std::function<void()> onClick)
        : QObject(parent)
        , m_onClick(std::move(onClick))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            m_onClick();
            // The release ends here; the label itself never receives it. Other events pass through
            // untouched.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

// The range is checked before the cast, since a negative number would turn into a huge index. 2
// gives "DownRight", while -1 and 4 give an empty text.
QString hintDirectionText(int direction)
{
    if (direction < 0 || direction >= int(directionTexts.size()))
        return {};
    return QLatin1String(directionTexts[std::size_t(direction)]);
}

// Undoes hintDirectionText for 0 to 3. A number outside them does not survive the round trip: 4
// gives an empty text, which comes back as 0.
int hintDirectionFromText(const QString& text)
{
    for (std::size_t i = 0; i < directionTexts.size(); ++i)
        if (text == QLatin1String(directionTexts[i]))
            return int(i);
    return 0;
}

TProjectOptionsForm::TProjectOptionsForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ProjectOptionsForm"));
    setWindowTitle(QStringLiteral("Project Options"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildApplicationGroup());
    layout->addWidget(buildHintGroup());
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setFixedSize(537, 336);
}

// Covers a form destroyed without having been closed through done. It runs while m_preview and
// m_edited still exist.
TProjectOptionsForm::~TProjectOptionsForm()
{
    endPreview();
}

QGroupBox* TProjectOptionsForm::buildApplicationGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Application setting"));
    // Keeps this group no taller than its contents need, so that spare height goes to the hint
    // group.
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* form = new QFormLayout(group);
    m_title = new QLineEdit;
    m_title->setObjectName(QStringLiteral("Title"));
    form->addRow(QStringLiteral("Title:"), m_title);
    return group;
}

// Each control becomes a child of the group as it is added to a layout, because both columns are
// already attached to the group's own layout. enableHintControls finds them that way, so a new
// control needs no entry there.
QGroupBox* TProjectOptionsForm::buildHintGroup()
{
    m_hintGroup = new QGroupBox(QStringLiteral("Custom Hint"));
    auto* columns = new QHBoxLayout(m_hintGroup);
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    m_useCustomHint = new QCheckBox(QStringLiteral("Use Custom Hint"));
    m_useCustomHint->setObjectName(QStringLiteral("UseCustomHint"));
    left->addRow(m_useCustomHint);
    m_direction = new QComboBox;
    m_direction->setObjectName(QStringLiteral("Direction"));
    for (const char* text : directionTexts)
        m_direction->addItem(QLatin1String(text));
    left->addRow(QStringLiteral("Direction:"), m_direction);
    m_colour = new TColourBox;
    m_colour->setObjectName(QStringLiteral("HintColor"));
    left->addRow(QStringLiteral("Color:"), m_colour);
    m_borderColour = new TColourBox;
    m_borderColour->setObjectName(QStringLiteral("HintBorderColor"));
    left->addRow(QStringLiteral("Border Color:"), m_borderColour);
    m_shadowColour = new TColourBox;
    m_shadowColour->setObjectName(QStringLiteral("HintShadowColor"));
    left->addRow(QStringLiteral("Shadow Color:"), m_shadowColour);

    m_fontSample = new QLabel(QStringLiteral("Font"));
    m_fontSample->setObjectName(QStringLiteral("FontSample"));
    m_fontSample->setFrameShape(QFrame::Panel);
    m_fontSample->setFrameShadow(QFrame::Sunken);
    m_fontSample->setAlignment(Qt::AlignCenter);
    m_fontSample->setFixedHeight(28);
    m_fontSample->installEventFilter(new TClickFilter(this, [this] { chooseHintFont(); }));
    auto* selectFont = new QPushButton(QStringLiteral("Select Font..."));
    selectFont->setObjectName(QStringLiteral("SelectFont"));
    connect(selectFont, &QPushButton::clicked, this, &TProjectOptionsForm::chooseHintFont);
    auto* fontRow = new QHBoxLayout;
    selectFont->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fontRow->addWidget(m_fontSample, 1);
    fontRow->addWidget(selectFont);
    right->addRow(QStringLiteral("Font:"), fontRow);
    m_pauseTime = timeEdit(500);
    m_pauseTime->setObjectName(QStringLiteral("PauseTime"));
    right->addRow(QStringLiteral("Pause Time(ms):"), m_pauseTime);
    m_hidePauseTime = timeEdit(1000);
    m_hidePauseTime->setObjectName(QStringLiteral("HidePauseTime"));
    right->addRow(QStringLiteral("HidePause Time(ms):"), m_hidePauseTime);
    m_testHint = new QLabel(QStringLiteral("Test Hint"));
    m_testHint->setObjectName(QStringLiteral("TestHint"));
    m_testHint->setFrameShape(QFrame::Panel);
    m_testHint->setFrameShadow(QFrame::Raised);
    m_testHint->setAlignment(Qt::AlignCenter);
    m_testHint->setMinimumHeight(41);
    right->addRow(m_testHint);

    // Connected last, so the starting values set above don't reach m_edited or start a preview.
    // The combo box's activated signal comes only from the user, whereas valueChanged also fires
    // when code sets a spin box, which is why load has to block it.
    connect(m_useCustomHint, &QCheckBox::toggled, this, &TProjectOptionsForm::enableHintControls);
    connect(m_direction, &QComboBox::activated, this, &TProjectOptionsForm::takeLiveChange);
    for (TColourBox* box : {m_colour, m_borderColour, m_shadowColour})
        connect(box, &TColourBox::colourChosen, this, &TProjectOptionsForm::takeLiveChange);
    for (QSpinBox* edit : {m_pauseTime, m_hidePauseTime})
        connect(edit, &QSpinBox::valueChanged, this, &TProjectOptionsForm::takeLiveChange);
    return m_hintGroup;
}

void TProjectOptionsForm::load(const TCustomHintLabel& settings)
{
    copyHintSettings(settings, m_edited);
    // Without the blockers, filling one control would write all of them back. With 700 and 3000 to
    // load, setting the pause to 700 would run takeLiveChange, which stores the hide pause box's
    // old 1000 in m_edited, and the 3000 would be lost before its own line reads it.
    const QSignalBlocker quietBox(m_useCustomHint);
    const QSignalBlocker quietPause(m_pauseTime);
    const QSignalBlocker quietHidePause(m_hidePauseTime);
    // The project title travels in the settings' caption; accept writes it back there.
    m_title->setText(m_edited.Caption());
    m_useCustomHint->setChecked(m_edited.isEnabled());
    // A direction without a text leaves the list as it was.
    // (Read from the settings themselves: the copy keeps only named directions.)
    if (const QString direction = hintDirectionText(settings.HintDirection); !direction.isEmpty())
        m_direction->setCurrentIndex(m_direction->findText(direction, Qt::MatchFixedString));
    m_colour->setColour(m_edited.HintColor);
    m_borderColour->setColour(m_edited.HintBorderColor);
    m_shadowColour->setColour(m_edited.HintShadowColor);
    m_fontSample->setFont(m_edited.HintFont.toQFont());
    m_pauseTime->setValue(m_edited.HintPauseTime);
    m_hidePauseTime->setValue(m_edited.HintHidePauseTime);
    // The check box was filled with its signal blocked, so the enabled states and the first
    // preview have to be set off by hand.
    enableHintControls();
}

void TProjectOptionsForm::enableHintControls()
{
    const bool on = m_useCustomHint->isChecked();
    // The search goes through all levels, so the row labels and the boxes' inner widgets are
    // switched too. The check box is left out, or it could not be switched on again.
    for (QWidget* child : m_hintGroup->findChildren<QWidget*>())
        if (child != m_useCustomHint)
            child->setEnabled(on);
    m_testHint->setToolTip(on ? QStringLiteral("Test Hint") : QString());
    // Must be set before showPreview, which installs a custom hint only if the settings are
    // enabled.
    m_edited.setEnabled(on);
    showPreview();
}

// Reads all of these controls whichever one changed, so each must already show its proper value.
// The font is not among them: chooseHintFont stores it directly.
void TProjectOptionsForm::takeLiveChange()
{
    m_edited.HintDirection = hintDirectionFromText(m_direction->currentText());
    m_edited.HintColor = m_colour->colour();
    m_edited.HintBorderColor = m_borderColour->colour();
    m_edited.HintShadowColor = m_shadowColour->colour();
    m_edited.HintPauseTime = m_pauseTime->value();
    m_edited.HintHidePauseTime = m_hidePauseTime->value();
    showPreview();
}

void TProjectOptionsForm::chooseHintFont()
{
    // An event filter sees the mouse before the label's own handling, so a click on the disabled
    // sample can still arrive here.
    if (!m_fontSample->isEnabled())
        return;
    if (const std::optional<TFont> font = chooseFont(m_edited.HintFont, this)) {
        m_edited.HintFont = *font;
        m_fontSample->setFont(font->toQFont());
        showPreview();
    }
}

void TProjectOptionsForm::showPreview()
{
    // The old preview has to go first. Called after the installation, this would delete the new
    // hint and put the standard pauses over its settings.
    endPreview();
    // Null while the custom hint is off: then the platform's hints show.
    m_preview = installCustomHint(m_edited, *this);
}

void TProjectOptionsForm::endPreview()
{
    // The pointer is null when no preview runs, and becomes null again once the hint is deleted. A
    // second call, as from done and then the destructor, therefore deletes nothing and just sets
    // the pauses again.
    delete m_preview.data();
    TApplicationHints& hints = TApplicationHints::instance();
    hints.HintPause = standardHintPause;
    hints.HintHidePause = standardHintHidePause;
}

void TProjectOptionsForm::accept()
{
    // Picks up differences that no signal reported. A stored pause of 2000000, for example, was
    // cut to 999999 in its box by load while signals were blocked, and reaches m_edited only here.
    takeLiveChange();
    m_edited.setEnabled(m_useCustomHint->isChecked());
    m_edited.setCaption(m_title->text());
    // Calls done, which removes the preview that takeLiveChange has just renewed.
    QDialog::accept();
}

// OK, Cancel and the close box all end here, so the preview is taken down in one place.
void TProjectOptionsForm::done(int result)
{
    endPreview();
    QDialog::done(result);
}
