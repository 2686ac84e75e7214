#include "command_tool_bar.h"

#include "design_core/tool_icons.h"
#include "design_editing/designer_actions.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr QSize buttonSize{30, 31};

// The picture panel at the end of the row, 10 px from the Exit button and
// from the window's right edge.
class PicturePanel : public QWidget {
public:
    PicturePanel()
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(buttonSize.height() - 3);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The gradient spans the current width, so its stops move when the window is resized.
        QLinearGradient fill(0, 0, width(), 0);
        fill.setColorAt(0, QColor(20, 50, 150));
        fill.setColorAt(0.6, QColor(120, 160, 230));
        fill.setColorAt(1, QColor(235, 242, 255));
        painter.fillRect(rect(), fill);
        QFont font = painter.font();
        font.setBold(true);
        font.setItalic(true);
        // The fixed height of 28 gives letters of 28 * 3 / 5 = 16 pixels.
        font.setPixelSize(height() * 3 / 5);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(rect().adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         QStringLiteral("Quillmere"));
    }
};

// The gaps beside the panel are the margins of the holder's layout. The holder needs the expanding
// policy as well as the panel, since the tool bar lays out the holder and not the panel inside it.
QWidget* spacedPanel()
{
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(new PicturePanel);
    holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return holder;
}

} // namespace

TCdIconPicture::TCdIconPicture(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("CdIconPicture"));
    setToolTip(QStringLiteral("CD Icon"));
    setFixedSize(32, 28);
    setAlignment(Qt::AlignCenter);
}

void TCdIconPicture::showIcon(const QImage& icon)
{
    // Keeps the proportions: a 64 x 32 icon becomes 28 x 14 and is centred by the label's
    // alignment.
    setPixmap(
        QPixmap::fromImage(icon.scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TCdIconPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // Counts only a left release inside the picture, so a person can press, drag away and let go
    // without choosing an icon.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

TCommandToolBar::TCommandToolBar(const TDesignerActions& actions, QWidget* parent)
    : QToolBar(QStringLiteral("Commands"), parent)
    , m_cdIcon(new TCdIconPicture)
{
    setObjectName(QStringLiteral("CommandToolBar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(20, 20));
    addCommand(actions.newProject, QStringLiteral("New Project"));
    addCommand(actions.open, QStringLiteral("Open"));
    addCommand(actions.save, QStringLiteral("Save"));
    addCommand(actions.saveAndRun, QStringLiteral("Save and Run"));
    addSeparator();
    addCommand(actions.addPage, QStringLiteral("Add Page"));
    addCommand(actions.deletePage, QStringLiteral("Delete Page"));
    addCommand(actions.previewPage, QStringLiteral("Preview Page"));
    addCommand(actions.loadFromTemplate, QStringLiteral("Load From Template..."));
    addSeparator();
    addCommand(actions.bringToFront, QStringLiteral("BringtoFront"));
    addCommand(actions.sendToBack, QStringLiteral("SendtoBack"));
    addCommand(actions.copy, QStringLiteral("Copy"));
    addCommand(actions.paste, QStringLiteral("Paste"));
    addCommand(actions.clone, QStringLiteral("Clone"));
    addCommand(actions.deleteObjects, QStringLiteral("Delete"));
    addCommand(actions.lock, QStringLiteral("Lock"));
    addCommand(actions.selectAll, QStringLiteral("Select All"));
    for (auto [menu, hint] : {std::pair{actions.alignMenu, "Align"}, {actions.sizeMenu, "Size"}}) {
        auto* button = new QToolButton;
        button->setToolTip(QLatin1String(hint));
        button->setIcon(toolIcon(QLatin1String(hint)));
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setAutoRaise(true);
        button->setFixedSize(buttonSize + QSize(10, 0));
        QAction* menuAction = menu->menuAction();
        connect(menuAction, &QAction::changed, button,
                [button, menuAction] { button->setEnabled(menuAction->isEnabled()); });
        addWidget(button);
    }
    addSeparator();
    addWidget(m_cdIcon);
    connect(m_cdIcon, &TCdIconPicture::clicked, actions.cdIcon, &QAction::trigger);
    addSeparator();
    addCommand(actions.exit, QStringLiteral("Exit"));
    addWidget(spacedPanel());
}

void TCommandToolBar::addCommand(QAction* action, const QString& hint)
{
    auto* button = new QToolButton;
    button->setToolTip(hint);
    button->setIcon(toolIcon(hint));
    button->setAutoRaise(true);
    button->setFixedSize(buttonSize);
    connect(button, &QToolButton::clicked, action, &QAction::trigger);
    // A checkable command (Lock) shows its state as a button that stays down.
    const auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setCheckable(action->isCheckable());
        button->setChecked(action->isChecked());
    };
    follow();
    connect(action, &QAction::changed, button, follow);
    addWidget(button);
}
