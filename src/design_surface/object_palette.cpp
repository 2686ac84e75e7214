/*
 * Builds the tool buttons and the matching menu items from one table and keeps both showing the
 * same chosen tool. The kind code ties them together: it is the button's id in its group and the
 * data of the menu item. A click on either side ends in chooseTool, which stores the kind and
 * checks both partners.
 */
#include "object_palette.h"

#include "design_core/tool_icons.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QMenu>
#include <QToolButton>

const std::vector<TObjectPalette::TTool>& TObjectPalette::tools()
{
    static const std::vector<TTool> table = {
        {"Select", "None", selectTool},
        {"Add Label", "Label", kindLabel},
        {"Add Button", "Button", kindButton},
        {"Add ImageButton", "ImageBotton", kindImageButton},
        {"Add Image", "Image", kindImage},
        {"Add Bevel", "Bevel", kindBevel},
        {"Add ALabel", "ALabel", kindALabel},
        {"Add ALinkLabel", "ALinkLabel", kindALinkLabel},
        {"Add Text", "Text", kindText},
        {"Add ScrollText", "ScroolText", kindScrollText},
        {"Add Memo", "Memo", kindMemo},
        {"Add RichText", "RichText", kindRichText},
        {"Add Flash", "Flash", kindFlash},
        {"Add Browser", "Browser", kindBrowser},
        {"Add AVI", "Avi", kindAvi},
        {"Add MediaPlayer", "MediaPlayer", kindMediaPlayer},
        {"Add Slide Show", "SlideShow", kindSlideShow},
        {"Add Edit", "Edit", kindEdit},
        {"Add RadioButton", "RadioButton", kindRadioButton},
        {"Add CheckBox", "CheckBox", kindCheckBox},
    };
    return table;
}

TObjectPalette::TObjectPalette(QMenu& objectsMenu, QWidget* parent)
    : QToolBar(QStringLiteral("Objects"), parent)
    , m_buttons(new QButtonGroup(this))
    , m_items(new QActionGroup(this))
{
    setObjectName(QStringLiteral("ObjectPalette"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(22, 22));
    m_buttons->setExclusive(true);
    m_items->setExclusive(true);
    for (const TTool& tool : tools()) {
        auto* button = new QToolButton;
        button->setCheckable(true);
        button->setAutoRaise(true);
        if (tool.kind == selectTool) {
            button->setText(QLatin1String(tool.hint));
        } else {
            button->setToolTip(QLatin1String(tool.hint));
            // The icon is looked up by the hint text, so changing a hint in the table also changes
            // which icon is asked for.
            button->setIcon(toolIcon(QLatin1String(tool.hint)));
        }
        m_buttons->addButton(button, tool.kind);
        // The button was made without a parent; the toolbar takes ownership of it here.
        addWidget(button);
        QAction* item = objectsMenu.addAction(QLatin1String(tool.menuCaption));
        item->setCheckable(true);
        item->setData(tool.kind);
        m_items->addAction(item);
        if (tool.kind == selectTool)
            objectsMenu.addSeparator();
    }
    // Both signals come from the user's action and not from setChecked, so chooseTool can check
    // the partners without being called again.
    connect(m_buttons, &QButtonGroup::idClicked, this, &TObjectPalette::chooseTool);
    connect(m_items, &QActionGroup::triggered, this,
            [this](QAction* item) { chooseTool(item->data().toInt()); });
    // Comes after the loop because it looks up the button and the item that the loop creates.
    chooseTool(selectTool);
}

void TObjectPalette::chooseTool(int kind)
{
    m_tool = kind;
    // The groups are exclusive, so checking this one releases the one before. For a kind without a
    // button or item, the tool still changes and the checks stay as they were.
    if (QToolButton* down = button(kind))
        down->setChecked(true);
    if (QAction* item = menuItem(kind))
        item->setChecked(true);
}

QToolButton* TObjectPalette::button(int kind) const
{
    return qobject_cast<QToolButton*>(m_buttons->button(kind));
}

QAction* TObjectPalette::menuItem(int kind) const
{
    // An action group has no lookup by id, so the items are searched by the kind stored in their
    // data.
    for (QAction* item : m_items->actions())
        if (item->data().toInt() == kind)
            return item;
    return nullptr;
}
