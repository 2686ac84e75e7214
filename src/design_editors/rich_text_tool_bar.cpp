/*
 * Builds the buttons and boxes that format the text of a QTextEdit and keeps them in step with it.
 * A character choice becomes a format that holds just the changed property and goes through
 * mergeFormat; alignment and bullets act on paragraphs instead. In the other direction the edit's
 * signals call showCaretFormat, which reads the caret's format back into the controls. Showing a
 * format must not apply it again: the boxes have their signals blocked meanwhile, and the actions
 * are connected by triggered, which setChecked does not emit.
 */
#include "rich_text_tool_bar.h"

#include "colour_box.h"
#include "design_core/tool_icons.h"

#include <QActionGroup>
#include <QApplication>
#include <QFontComboBox>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>

namespace {

// The hint serves as both the action's text and its tool tip. UnknownKey stands for no key
// sequence, so an action made without a key gets no shortcut.
QAction* command(QToolBar& bar, const QString& hint, const QIcon& icon,
                 QKeySequence::StandardKey key = QKeySequence::UnknownKey)
{
    QAction* action = bar.addAction(icon, hint);
    action->setToolTip(hint);
    action->setShortcut(key);
    return action;
}

QIcon standardIcon(QStyle::StandardPixmap icon)
{
    return QApplication::style()->standardIcon(icon);
}

// A letter in the look it stands for: bold "B", italic "I", underlined "U".
QIcon letterIcon(const QString& letter, const QFont& look)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = look;
    font.setPixelSize(13);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    return QIcon(pixmap);
}

// Lines of text set left, centred or right; with dots before them for bullets.
QIcon linesIcon(Qt::Alignment alignment, bool bullets = false)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (int line = 0; line < 4; ++line) {
        const int y = 3 + line * 3;
        // Plain lines alternate between 14 and 8 pixels; lines with bullets are 9 long and start
        // at 5, clear of the dots. A line of 8 starts at 15 - 8 = 7 when set right and at (16 - 8)
        // / 2 = 4 when centred.
        const int length = bullets ? 9 : line % 2 == 0 ? 14 : 8;
        const int x = bullets                        ? 5
                      : alignment & Qt::AlignRight   ? 15 - length
                      : alignment & Qt::AlignHCenter ? (16 - length) / 2
                                                     : 1;
        painter.fillRect(x, y, length, 1, Qt::black);
        if (bullets)
            painter.fillRect(1, y - 1, 2, 2, Qt::black);
    }
    return QIcon(pixmap);
}

QAction* toggle(QToolBar& bar, const QString& hint, const QIcon& icon,
                QKeySequence::StandardKey key = QKeySequence::UnknownKey)
{
    QAction* action = command(bar, hint, icon, key);
    action->setCheckable(true);
    return action;
}

} // namespace

TRichTextToolBar::TRichTextToolBar(QTextEdit& edit, QWidget* parent)
    : QToolBar(parent)
    , m_edit(edit)
{
    setIconSize({16, 16});
    connect(
        command(*this, QStringLiteral("New"), standardIcon(QStyle::SP_FileIcon), QKeySequence::New),
        &QAction::triggered, this, &TRichTextToolBar::newChosen);
    connect(command(*this, QStringLiteral("Open"), standardIcon(QStyle::SP_DialogOpenButton),
                    QKeySequence::Open),
            &QAction::triggered, this, &TRichTextToolBar::openChosen);
    connect(command(*this, QStringLiteral("Save As"), standardIcon(QStyle::SP_DialogSaveButton)),
            &QAction::triggered, this, &TRichTextToolBar::saveAsChosen);
    addSeparator();
    addEditCommands();
    addSeparator();
    addFontChoices();
    addSeparator();
    addFontStyles();
    addSeparator();
    addParagraphChoices();
    // Connected after all the controls are made, because showCaretFormat uses them without
    // checking for null.
    connect(&m_edit, &QTextEdit::currentCharFormatChanged, this,
            &TRichTextToolBar::showCaretFormat);
    connect(&m_edit, &QTextEdit::cursorPositionChanged, this, &TRichTextToolBar::showCaretFormat);
    // Alignment and bullets can change while the caret and its character format stay the same, so
    // changes of the contents are followed too. The connection is to the document the edit has at
    // this moment.
    connect(m_edit.document(), &QTextDocument::contentsChanged, this,
            &TRichTextToolBar::showCaretFormat);
    showCaretFormat();
}

void TRichTextToolBar::addEditCommands()
{
    // The hint also chooses the icon, so rewording a hint changes the name that toolIcon is asked
    // for.
    const auto editCommand = [this](const char* hint, QKeySequence::StandardKey key) {
        return command(*this, QLatin1String(hint), toolIcon(QLatin1String(hint)), key);
    };
    QAction* cut = editCommand("Cut", QKeySequence::Cut);
    QAction* copy = editCommand("Copy", QKeySequence::Copy);
    QAction* paste = editCommand("Paste", QKeySequence::Paste);
    QAction* undo = editCommand("Undo", QKeySequence::Undo);
    connect(cut, &QAction::triggered, &m_edit, &QTextEdit::cut);
    connect(copy, &QAction::triggered, &m_edit, &QTextEdit::copy);
    connect(paste, &QAction::triggered, &m_edit, &QTextEdit::paste);
    connect(undo, &QAction::triggered, &m_edit, &QTextEdit::undo);
    // The edit's signals report changes, not the state at the start, so these three begin
    // disabled, as fits an edit with no selection and nothing to undo.
    cut->setEnabled(false);
    copy->setEnabled(false);
    undo->setEnabled(false);
    connect(&m_edit, &QTextEdit::copyAvailable, cut, &QAction::setEnabled);
    connect(&m_edit, &QTextEdit::copyAvailable, copy, &QAction::setEnabled);
    connect(&m_edit, &QTextEdit::undoAvailable, undo, &QAction::setEnabled);
}

void TRichTextToolBar::addFontChoices()
{
    m_font = new QFontComboBox;
    m_font->setEditable(false);
    m_font->setToolTip(QStringLiteral("Font"));
    // Narrow enough for the whole bar to fit the editor's width.
    m_font->setFixedWidth(102);
    addWidget(m_font);
    connect(m_font, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        QTextCharFormat format;
        // Just the family is set, so the merge leaves the size, weight and colour of the selected
        // text alone.
        format.setFontFamilies({font.family()});
        mergeFormat(format);
    });
    m_size = new QSpinBox;
    // Qt takes only point sizes above zero, hence the lower end. The spin box holds values to this
    // range, so larger text is shown as 1638.
    m_size->setRange(1, 1638);
    m_size->setToolTip(QStringLiteral("Font Size"));
    m_size->setFixedWidth(48);
    addWidget(m_size);
    connect(m_size, &QSpinBox::valueChanged, this, [this](int points) {
        QTextCharFormat format;
        format.setFontPointSize(points);
        mergeFormat(format);
    });
    m_colour = new TColourBox;
    m_colour->setToolTip(QStringLiteral("Font Color"));
    m_colour->setFixedWidth(118);
    addWidget(m_colour);
    connect(m_colour, &TColourBox::colourChosen, this, &TRichTextToolBar::setColour);
}

void TRichTextToolBar::addFontStyles()
{
    // One font serves for all three icons, so each property is switched off again before the next
    // is switched on.
    QFont look = font();
    look.setBold(true);
    m_bold = toggle(*this, QStringLiteral("Bold"), letterIcon(QStringLiteral("B"), look),
                    QKeySequence::Bold);
    look.setBold(false);
    look.setItalic(true);
    m_italic = toggle(*this, QStringLiteral("Italic"), letterIcon(QStringLiteral("I"), look),
                      QKeySequence::Italic);
    look.setItalic(false);
    look.setUnderline(true);
    m_underline = toggle(*this, QStringLiteral("Underline"), letterIcon(QStringLiteral("U"), look),
                         QKeySequence::Underline);
    connect(m_bold, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        // Normal is written out when bold goes off: a merge replaces only the properties that the
        // format holds, so leaving the weight out would keep the text bold.
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(format);
    });
    connect(m_italic, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontItalic(on);
        mergeFormat(format);
    });
    connect(m_underline, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontUnderline(on);
        mergeFormat(format);
    });
}

void TRichTextToolBar::addParagraphChoices()
{
    // An action group is exclusive by default, so checking one alignment unchecks the others.
    m_alignment = new QActionGroup(this);
    const std::pair<QString, Qt::Alignment> alignments[] = {
        {QStringLiteral("Align Left"), Qt::AlignLeft},
        {QStringLiteral("Center"), Qt::AlignHCenter},
        {QStringLiteral("Align Right"), Qt::AlignRight}};
    for (const auto& [hint, alignment] : alignments) {
        QAction* align = toggle(*this, hint, linesIcon(alignment));
        // Kept for showCaretFormat, which compares it with the alignment of the caret's paragraph.
        align->setData(int(alignment));
        m_alignment->addAction(align);
        // The alignment is captured by value, because the array it comes from is gone when this
        // method returns.
        connect(align, &QAction::triggered, this,
                [this, alignment = alignment] { m_edit.setAlignment(alignment); });
    }
    m_bullets = toggle(*this, QStringLiteral("Bullets"), linesIcon(Qt::AlignLeft, true));
    connect(m_bullets, &QAction::triggered, this, &TRichTextToolBar::setBullets);
}

// textCursor gives a copy, so merging into it changes selected text but, with nothing selected,
// not what is typed next. The second call reaches the edit's own current format and covers that
// case.
void TRichTextToolBar::mergeFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = m_edit.textCursor();
    cursor.mergeCharFormat(format);
    m_edit.mergeCurrentCharFormat(format);
}

void TRichTextToolBar::setColour(TColor colour)
{
    QTextCharFormat format;
    // The text colour of the edit, and the colours that name no colour of
    // their own, leave the text without one: the edit's colour shows.
    const bool automatic = colour == automaticColour || colour == clNone || colour == clDefault;
    // The empty brush is set rather than left out, as only a property that is present replaces an
    // earlier colour in the merge. showCaretFormat recognises it by its NoBrush style and shows
    // automaticColour.
    format.setForeground(automatic ? QBrush() : QBrush(toQColor(colour)));
    mergeFormat(format);
}

void TRichTextToolBar::setBullets(bool on)
{
    QTextCursor cursor = m_edit.textCursor();
    if (on) {
        cursor.createList(QTextListFormat::ListDisc);
    } else if (QTextList* list = cursor.currentList()) {
        // Taking a paragraph out of a list gives it the list's indent as its own, which would
        // leave the text shifted. The block format is therefore read after the removal and its
        // indent set to 0. Without a list at the caret, switching off does nothing.
        list->remove(cursor.block());
        QTextBlockFormat plain = cursor.blockFormat();
        plain.setIndent(0);
        cursor.setBlockFormat(plain);
    }
}

void TRichTextToolBar::showCaretFormat()
{
    const QTextCharFormat format = m_edit.currentCharFormat();
    // The character format holds only what was set on the text; the document's default font
    // supplies the rest, so unformatted text still shows a family and a size.
    const QFont font = format.font().resolve(m_edit.document()->defaultFont());
    // Without the blockers, filling the boxes would run their handlers and merge the caret's
    // format into the selection: with 10 and 20 point text selected, both would end up in one
    // size.
    const QSignalBlocker quietFont(m_font), quietSize(m_size), quietColour(m_colour);
    m_font->setCurrentFont(font);
    // The box holds whole points: 10.5 is shown as 11, while the text keeps its 10.5.
    m_size->setValue(qRound(font.pointSizeF()));
    const QBrush foreground = format.foreground();
    m_colour->setColour(foreground.style() == Qt::NoBrush ? automaticColour
                                                          : fromQColor(foreground.color()));
    m_bold->setChecked(font.bold());
    m_italic->setChecked(font.italic());
    m_underline->setChecked(font.underline());
    const QTextCursor cursor = m_edit.textCursor();
    // The mask drops vertical flags. Justified text matches none of the three buttons, so none is
    // checked for it.
    const Qt::Alignment alignment = cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    for (QAction* align : m_alignment->actions())
        align->setChecked((align->data().toInt() & int(alignment)) != 0);
    m_bullets->setChecked(cursor.currentList() != nullptr);
}
