#pragma once

#include "after_first_frame.h"
#include "hidden_sound_player.h"
#include "page_fader.h"
#include "platform/picture.h"
#include "project/page_frame.h"
#include "storage/page_kind.h"
#include "storage/page_record.h"
#include "submit_check.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class TObjectRouter;
class TPageCanvas;
class TPlayerSession;

// The background picture of a page and how it is laid out.
struct TPageBackImage {
    TPicture Picture;
    bool AutoSize = false;
    bool Stretch = false;
    bool Center = false;
    QSize size;
};

// The window that shows one page of the project: in the player, and in the
// designer's preview. The main page's window is the player's main window.
class TAutoRunForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignedClientWidth = 628;
    static constexpr int DesignedClientHeight = 418;

    explicit TAutoRunForm(QWidget* parent = nullptr);
    ~TAutoRunForm() override;

    // Takes the page's settings and what its window shows: caption, size,
    // colour, frame and transparency.
    void applyPage(const A_CForm& record, const TPageFrame& frame);
    // Joins the run whose pages, base folder and mode the window acts on.
    void attachTo(TPlayerSession& session);
    TPlayerSession* session() const { return m_session; }

    bool isMainPage() const;
    TPageKind kind() const;
    // The page's objects in child order.
    QList<QWidget*> pageObjects() const;

    // Shows the window modally and returns when it has closed or the run
    // ended.
    void showModal();
    // Shows a page again that the visitor returns to: a window still on
    // screen fades in again (or turns opaque); a hidden one shows anew.
    void bringBack();

    void setVisible(bool visible) override;
    // Whether the page is on its way to the screen: its media and its start
    // action wait for its first frame.
    bool awaitsFirstFrame() const { return m_afterFirstFrame.isArmed(); }

    A_CForm page; // the window's copy of the page's settings
    TPageBackImage backImage;

    QString NextPage;
    bool Accepted = false;
    bool ExitConfirmed = false;
    bool QuitAll = false;
    TWrongSubmissions wrongSubmissions; // per Edit, for this showing

    THiddenSoundPlayer clickSoundPlayer; // sounds of object clicks
    THiddenSoundPlayer startSoundPlayer; // sounds of the page's start action
    QTimer stayTimer;                    // stay time of splash and exit pages
    TPageFader fader;

Q_SIGNALS:
    // The window has closed (it may be shown again).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void beforeShowing();
    void afterFirstFrame();
    void usePageCursor();
    bool mayClose();
    bool continuesOnClick() const;
    void backgroundClicked();
    void paintStaleBackground();
    void repaintBackground();
    void applyOutline();
    void setKeyPreview(bool on);

    TPlayerSession* m_session = nullptr;
    TPageCanvas* m_canvas;
    std::unique_ptr<TObjectRouter> m_router;
    TAfterFirstFrame m_afterFirstFrame{*this};
    bool m_keyPreview = false;
    bool m_inModalLoop = false;
    bool m_inShowProcessing = false;
    bool m_backgroundStale = false; // page settings or size changed since it was painted
};
