/*
 * Edits one action setting: the action's name, its target, a parameter and a close flag. The table
 * actionInputs tells which inputs an action uses. load fills the dialog from a stored setting and
 * pickAction answers a new choice in the list; both refill the target list and end with
 * applyStates, which shows, enables or clears the inputs by the table. setting reads the result
 * from the widgets. The target is either typed into m_target or chosen from m_targets, and what is
 * visible decides which of them counts.
 */
#include "start_action.h"

#include "valuenames/kept_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <array>

namespace {

enum class Input { Hidden, Disabled, Enabled };
// Any value but None replaces the typed target by a list of names.
enum class TargetNames { None, SubPages, MediaObjects };
// Off keeps Close disabled and unchecked, Stored enables it, and OnSubPage enables it only if the
// context says that the page is a sub page.
enum class CloseRule { Off, Stored, OnSubPage };

// What each action does with the inputs.
struct TActionInputs {
    std::initializer_list<const char*> actions;
    const char* targetLabel;
    Input target;
    Input browse;
    TargetNames names;
    bool parameter;
    CloseRule close;
};

// inputsOf returns the first row that has the name, so a name belongs in one row. The names are
// compared exactly, including case. For a name that is in no row it returns null, and applyStates
// then leaves the inputs as they are.
const std::array<TActionInputs, 12> actionInputs{{
    {{"None"}, "File", Input::Disabled, Input::Disabled, TargetNames::None, false, CloseRule::Off},
    {{"Open File"}, "File", Input::Enabled, Input::Enabled, TargetNames::None, true,
     CloseRule::Stored},
    {{"Visit Website"}, "Url", Input::Enabled, Input::Disabled, TargetNames::None, false,
     CloseRule::Stored},
    {{"Browse Cd/Folder"}, "Folder", Input::Enabled, Input::Enabled, TargetNames::None, false,
     CloseRule::Stored},
    {{"Send Email"}, "Email", Input::Enabled, Input::Disabled, TargetNames::None, false,
     CloseRule::Stored},
    {{"Print File"}, "File", Input::Enabled, Input::Enabled, TargetNames::None, false,
     CloseRule::Stored},
    {{"Show SubPage"}, "SubPage", Input::Hidden, Input::Hidden, TargetNames::SubPages, false,
     CloseRule::Off},
    {{"Show Message"}, "Message", Input::Enabled, Input::Disabled, TargetNames::None, false,
     CloseRule::Stored},
    {{"Play Sound"}, "File", Input::Enabled, Input::Enabled, TargetNames::None, false,
     CloseRule::Off},
    {{"Stop Sound", "StopAll Sound", "Minimize"}, "File", Input::Disabled, Input::Disabled,
     TargetNames::None, false, CloseRule::Off},
    {{"Play", "Stop", "Pause", "Previous", "Next", "First/Back", "Last/Step", "Full Screen"},
     "ObjectName", Input::Hidden, Input::Hidden, TargetNames::MediaObjects, false, CloseRule::Off},
    {{"Exit"}, "File", Input::Disabled, Input::Disabled, TargetNames::None, false,
     CloseRule::OnSubPage},
}};

const TActionInputs* inputsOf(const QString& action)
{
    for (const TActionInputs& inputs : actionInputs)
        for (const char* name : inputs.actions)
            if (action == QLatin1String(name))
                return &inputs;
    return nullptr;
}

void showInput(QWidget& widget, Input input)
{
    widget.setVisible(input != Input::Hidden);
    widget.setEnabled(input == Input::Enabled);
}

// A disabled edit is greyed like a button face, an enabled one has the
// window colour.
void showEdit(QLineEdit& edit, Input input)
{
    showInput(edit, input);
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, edit.style()->standardPalette().color(
                                         input == Input::Enabled ? QPalette::Base : QPalette::Button));
    edit.setPalette(palette);
    // An input that the action does not use is emptied, so that text left from another action does
    // not reach the stored setting.
    if (input != Input::Enabled)
        edit.clear();
}

} // namespace

TStartAction::TStartAction(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("StartAction"));
    auto* layout = new QGridLayout(this);
    auto* icon = new QLabel;
    icon->setPixmap(style()->standardIcon(QStyle::SP_MediaPlay).pixmap(32, 32));
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("Title"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    layout->addWidget(m_title, 0, 1, 1, 2);
    m_actions = new QComboBox;
    m_actions->setObjectName(QStringLiteral("Action"));
    m_actions->setMaxVisibleItems(16);
    layout->addWidget(m_actions, 0, 3, 1, 2);

    m_targetLabel = new QLabel(QStringLiteral("File,Url,Mail"));
    m_targetLabel->setObjectName(QStringLiteral("TargetLabel"));
    layout->addWidget(m_targetLabel, 1, 1);
    m_target = new QLineEdit;
    m_target->setObjectName(QStringLiteral("Target"));
    m_targets = new QComboBox;
    m_targets->setObjectName(QStringLiteral("TargetList"));
    m_targets->hide();
    // Both targets lie in the same cell, so that one can take the other's place. A row of
    // actionInputs with a list of names must therefore have its target Hidden, or the two would
    // overlap.
    auto* targetPlace = new QGridLayout;
    targetPlace->addWidget(m_target, 0, 0);
    targetPlace->addWidget(m_targets, 0, 0);
    layout->addLayout(targetPlace, 1, 2, 1, 2);
    m_browse = new QPushButton(QStringLiteral("..."));
    m_browse->setObjectName(QStringLiteral("Browse"));
    m_browse->setFixedWidth(28);
    layout->addWidget(m_browse, 1, 4);

    layout->addWidget(new QLabel(QStringLiteral("Parameter")), 2, 1);
    m_parameter = new QLineEdit;
    m_parameter->setObjectName(QStringLiteral("Parameter"));
    layout->addWidget(m_parameter, 2, 2, 1, 3);
    m_close = new QCheckBox(QStringLiteral("Close"));
    m_close->setObjectName(QStringLiteral("Close"));
    m_close->setLayoutDirection(Qt::RightToLeft);
    layout->addWidget(m_close, 3, 1, 1, 2, Qt::AlignLeft);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons, 3, 3, 1, 2);
    layout->setColumnStretch(2, 1);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // activated is sent for a person's choice and not for setCurrentIndex, so load can select the
    // action without pickAction clearing the target.
    connect(m_actions, &QComboBox::activated, this, &TStartAction::pickAction);
    connect(m_browse, &QPushButton::clicked, this, &TStartAction::browse);
    setFixedSize(490, 137);
}

void TStartAction::load(Mode mode, const TActionSetting& setting, const TActionContext& context)
{
    // Stored first, because fillTargetList and applyStates read it.
    m_context = context;
    const QString title =
        mode == Mode::Start ? QStringLiteral("Start Action") : QStringLiteral("Click Action");
    setWindowTitle(title);
    m_title->setText(title);
    m_target->clear();
    m_parameter->clear();
    m_actions->clear();
    m_actions->addItems(actionTexts());
    // An action that is not in the list gives -1, which leaves no choice; setting then returns an
    // empty action.
    m_actions->setCurrentIndex(
        m_actions->findText(setting.action, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_parameter->setText(setting.parameter);
    m_close->setChecked(setting.close);
    fillTargetList(setting.action);
    // The target goes where the action looks for it, and before applyStates, which empties the
    // edit if it is not enabled. A name missing from the list gives -1, so setting returns an
    // empty target for it.
    if (const TActionInputs* inputs = inputsOf(setting.action);
        inputs && inputs->names != TargetNames::None)
        m_targets->setCurrentIndex(
            m_targets->findText(setting.target, Qt::MatchExactly | Qt::MatchCaseSensitive));
    else
        m_target->setText(setting.target);
    applyStates(setting.close);
}

void TStartAction::fillTargetList(const QString& action)
{
    m_targets->clear();
    const TActionInputs* inputs = inputsOf(action);
    if (inputs && inputs->names == TargetNames::SubPages)
        m_targets->addItems(m_context.subPageNames);
    else if (inputs && inputs->names == TargetNames::MediaObjects)
        m_targets->addItems(m_context.mediaObjectNames);
    // Adding items to an empty combo box selects the first one; this takes that back, so that no
    // target is chosen unasked.
    m_targets->setCurrentIndex(-1);
}

void TStartAction::pickAction(int index)
{
    // Needed when the call does not come from the combo box itself, whose index is then still the
    // old one.
    m_actions->setCurrentIndex(index);
    fillTargetList(m_actions->currentText());
    m_target->clear();
    // A newly picked action starts with Close unchecked. The parameter is not cleared above, but
    // showEdit empties it unless the new action takes one.
    applyStates(false);
}

void TStartAction::applyStates(bool storedClose)
{
    const TActionInputs* inputs =
        m_actions->currentIndex() < 0 ? nullptr : inputsOf(m_actions->currentText());
    if (!inputs)
        return;
    m_targetLabel->setText(QLatin1String(inputs->targetLabel));
    showEdit(*m_target, inputs->target);
    showInput(*m_browse, inputs->browse);
    m_targets->setVisible(inputs->names != TargetNames::None);
    if (inputs->names == TargetNames::None)
        m_targets->setCurrentIndex(-1);
    showEdit(*m_parameter, inputs->parameter ? Input::Enabled : Input::Disabled);
    const bool closeEnabled = inputs->close == CloseRule::Stored ||
                              (inputs->close == CloseRule::OnSubPage && m_context.onSubPage);
    m_close->setEnabled(closeEnabled);
    // A disabled Close is unchecked as well, whatever was stored: "Play Sound" loaded with close
    // set comes back from setting with close false.
    m_close->setChecked(closeEnabled && storedClose);
}

void TStartAction::browse()
{
    if (!m_browser)
        return;
    // The label set by applyStates tells which kind to ask for, so changing the "Folder" label in
    // actionInputs would make this ask for a file.
    const bool folder = m_targetLabel->text() == u"Folder";
    // A cancelled browser gives no value, and the target stays as it was.
    if (const std::optional<QString> value = m_browser(folder))
        m_target->setText(*value);
}

TActionSetting TStartAction::setting() const
{
    // isVisibleTo tells whether the edit would show if the dialog did. isVisible would be false
    // while the dialog is closed, and a typed target would be lost to the empty list.
    return {m_actions->currentIndex() < 0 ? QString() : m_actions->currentText(),
            m_target->isVisibleTo(this) ? m_target->text() : m_targets->currentText(),
            m_parameter->text(), m_close->isChecked()};
}
