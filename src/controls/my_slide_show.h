#pragma once

#include "media_operations.h"
#include "media_panel.h"
#include "platform/picture.h"

#include <QStringList>
#include <QTimer>

class TPicShow;
class TSlideShowBar;

// How the picture behind the slides is laid out.
enum TBackImageStyle { bmpNone, bmpTiled, bmpStretched, bmpCentered };

// A panel that shows the pictures of a folder one after another, with a
// transition between them.
class TMySlideShow : public TMediaPanel, public TMediaOperations {
    Q_OBJECT
public:
    explicit TMySlideShow(QWidget* parent = nullptr);

    void Loaded() override;

    // Stores the transition's name and takes its number as Style when the
    // name is known.
    void setStyleName(const QString& name);

    // Readies the show for a page whose files lie in `baseFolder`: finds
    // the picture folder, loads its pictures and starts when Play is on.
    // Neither the folder nor a picture may lead outside `baseFolder`.
    void prepareForPage(const QString& baseFolder);

    // Takes the picture files of `folder`; a folder without any keeps the
    // old list and says so in a warning. A missing folder changes nothing.
    void loadList(const QString& folder);

    void start();
    void stop();
    void first();
    void previous();
    void next();
    void last();
    void toggleFullScreen();
    // Enables the buttons that make sense for the list and the position.
    void updateButtons();

    void runMediaOperation(TMediaOperation operation) override;

    bool isRunning() const { return m_timer.isActive(); }
    bool isFullScreen() const { return m_fullScreen; }
    const QStringList& pictureList() const { return m_pictures; }
    // -1 before the first picture.
    int currentIndex() const { return m_index; }

    TPicShow* picShow() const { return m_picShow; }
    TSlideShowBar* bar() const { return m_bar; }
    QWidget* picturePanel() const { return m_picturePanel; }

    bool DDesignSound = true;
    QString ShowMode = QStringLiteral("Random");
    QString ImageStyle = QStringLiteral("Normal");
    QString StyleName = QStringLiteral("001-Expand from right");
    QString PicPath; // the pictures' folder as stored
    int Style = 0;   // the transition's number
    int Step = 4;
    int Delay = 40;
    int Interval = 1000; // milliseconds a picture stays
    TColor BackColor = clBlack;
    bool VisibleP = false; // the picture area
    bool Play = false;
    bool DesignPlay = false;
    bool Design = false;
    bool Reverse = false;
    bool ExactTiming = true;
    TBackImageStyle BackImageStyle = bmpTiled;
    TPicture BackImage;

Q_SIGNALS:
    // A picture was loaded and its transition started.
    void pictureShown(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_picturePanel;
    TPicShow* m_picShow;
    TSlideShowBar* m_bar;
    QTimer m_timer;
    QStringList m_pictures;
    QString m_folder; // where m_pictures lie, with a trailing separator
    int m_index = -1;
    bool m_fullScreen = false;
    bool m_shownBeforeFullScreen = false;

    void tick();
    void showPicture();
    void chooseStyle();
    void applySceneInPanel();
    void placeParts();
    void stopTimer();
};
