#pragma once

#include <QLabel>
#include <QToolBar>

struct TDesignerActions;

// The "CD Icon" picture of the command tool bar: shows the icon a save
// writes as autorun.ico; a click chooses another.
class TCdIconPicture : public QLabel {
    Q_OBJECT
public:
    explicit TCdIconPicture(QWidget* parent = nullptr);

    void showIcon(const QImage& icon);
    void clearIcon() { clear(); }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The command tool bar: file, page and editing commands, the CD icon
// picture, Exit, and a picture panel over the rest of the row. The buttons
// carry the commands' short hints and trigger the menus' actions.
class TCommandToolBar : public QToolBar {
    Q_OBJECT
public:
    TCommandToolBar(const TDesignerActions& actions, QWidget* parent = nullptr);

    TCdIconPicture& cdIconPicture() const { return *m_cdIcon; }

private:
    void addCommand(QAction* action, const QString& hint);

    TCdIconPicture* m_cdIcon;
};
