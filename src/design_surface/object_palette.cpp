#include "object_palette.h"

#include "design_core/tool_icons.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QMenu>
#include <QToolButton>

const std::vector<TObjectPalette::TTool>& TObjectPalette::tools()
{
    static const std::vector<TTool> table = {
        {"Select", "None", 0},
        {"Add Label", "Label", 1},
        {"Add Button", "Button", 2},
        {"Add ImageButton", "ImageBotton", 3},
        {"Add Image", "Image", 4},
        {"Add Bevel", "Bevel", 21},
        {"Add ALabel", "ALabel", 11},
        {"Add ALinkLabel", "ALinkLabel", 12},
        {"Add Text", "Text", 15},
        {"Add ScrollText", "ScroolText", 8},
        {"Add Memo", "Memo", 14},
        {"Add RichText", "RichText", 6},
        {"Add Flash", "Flash", 20},
        {"Add Browser", "Browser", 7},
        {"Add AVI", "Avi", 9},
        {"Add MediaPlayer", "MediaPlayer", 5},
        {"Add Slide Show", "SlideShow", 18},
        {"Add Edit", "Edit", 13},
        {"Add RadioButton", "RadioButton", 16},
        {"Add CheckBox", "CheckBox", 17},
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
        if (tool.kind == 0) {
            button->setText(QLatin1String(tool.hint));
        } else {
            button->setToolTip(QLatin1String(tool.hint));
            button->setIcon(toolIcon(QLatin1String(tool.hint)));
        }
        m_buttons->addButton(button, tool.kind);
        addWidget(button);
        QAction* item = objectsMenu.addAction(QLatin1String(tool.menuCaption));
        item->setCheckable(true);
        item->setData(tool.kind);
        m_items->addAction(item);
        if (tool.kind == 0)
            objectsMenu.addSeparator();
    }
    connect(m_buttons, &QButtonGroup::idClicked, this, &TObjectPalette::chooseTool);
    connect(m_items, &QActionGroup::triggered, this,
            [this](QAction* item) { chooseTool(item->data().toInt()); });
    chooseTool(0);
}

void TObjectPalette::chooseTool(int kind)
{
    m_tool = kind;
    if (QToolButton* down = button(kind))
        down->setChecked(true);
    if (QAction* item = menuItem(kind))
        item->setChecked(true);
    Q_EMIT toolChosen(kind);
}

QToolButton* TObjectPalette::button(int kind) const
{
    return qobject_cast<QToolButton*>(m_buttons->button(kind));
}

QAction* TObjectPalette::menuItem(int kind) const
{
    for (QAction* item : m_items->actions())
        if (item->data().toInt() == kind)
            return item;
    return nullptr;
}
