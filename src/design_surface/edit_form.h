#pragma once

#include "grab_geometry.h"
#include "project/page_frame.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QUndoCommand;
class TDesignGlass;
class TImage;
struct TMover;
class TPicture;
class TResizer;
struct A_CForm;
struct TDesignContext;

// How an object came onto the page; it decides whether its frame plays the
// object's enter sound.
enum class TObjectArrival { Clicked, Dropped, Read };

// The design window of one page: shows the page's background as the player
// does, with the grid, and holds its objects as child controls, in front of
// the two picture controls every page stores first, its background picture
// ("BackImage") and its window icon ("PageIconImage"). Above the objects
// lies a glass that takes the mouse: a click with a palette tool makes an
// object, a drag on the empty page selects with a rubber band, and the
// grab controller moves and resizes the selected objects. The window also
// keeps what a page block stores of it: caption, size, colour and
// transparent colour.
class TEditForm : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize createdSize{632, 446};

    TEditForm(A_CForm& page, const TDesignContext& context, QWidget* parent = nullptr);
    ~TEditForm() override;

    A_CForm& page() const { return m_page; }
    TResizer& resizer() const { return *m_resizer; }

    // The selection: the objects of the selected frames in frame order;
    // none means the page itself is what the author works on.
    QList<QWidget*> selectedObjects() const;

    void applyFrame(const TPageFrame& frame);
    TPageFrame frame() const;
    // Builds the window's outline and frame again from what its page record
    // names (FormShape with NumPoints, BorderStyle), after the record changed.
    void applyPageLook();

    TImage& pageIconImage() const { return *m_pageIconImage; }
    TImage& backImage() const { return *m_backImage; }
    // Takes the background picture and how it is shown from a read control.
    void takeBackImage(const TImage& image);
    void setPageIcon(const TPicture& icon);

    // The page's icon when it has one, else the designer's own.
    QImage windowIconImage() const;

    // The page as the player shows it: without grid, outlines or grabs.
    QImage plainImage();

    // Takes the grid, snapping and grab colours of the settings and repaints.
    void applySettings();

    // Puts an object (a child of this window, or one that left it) on the
    // page: its frame, its place in the page's name lists, grabs above it.
    void attachObject(QWidget& object, TObjectArrival arrival);
    // Takes it off the page again; the caller owns it then.
    void detachObject(QWidget& object);
    // The object's frame takes its present bounds and name (after its
    // settings were changed).
    void followObject(QWidget& object);

    // A new object of the palette kind at a point, selected alone; null for
    // a kind that has no objects.
    QWidget* createObject(int kind, QPoint point);
    // The template strip's selected items dropped at a point.
    void dropTemplates(QPoint point);

    // Keeps the glass and the grabs above every object, after the objects'
    // order changed.
    void restoreFrameOrder() { bringGlassToFront(); }

    // Hands a change to the undo stack, or makes it at once without one.
    void record(QUndoCommand* command);

Q_SIGNALS:
    // The selection changed, or the selected objects moved or changed size.
    void selectionChanged();
    // The page icon was set: picked, read, loaded or put back by an undo.
    void pageIconChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    friend class TDesignGlass;
    friend class TObjectsJoining;

    void glassPress(QMouseEvent& event);
    void glassMove(QMouseEvent& event);
    void glassRelease(QMouseEvent& event);
    void hoverAt(QPoint point);
    void bringGlassToFront();
    void applyShape();
    void applyBorderStyle();
    // A template file read onto the page at the place, not yet on the page's
    // lists; null when it cannot be read (and the author was told why).
    std::unique_ptr<QWidget> readTemplate(const QString& file, QPoint place);
    // A read template as a step of the undo stack: a new object, selected,
    // or the page's back image.
    void placeDropped(std::unique_ptr<QWidget> object, QPoint place);

    TDesignGlass* m_glass = nullptr; // first: children join before it exists
    A_CForm& m_page;
    const TDesignContext& m_context;
    TPageFrame m_frame;
    TImage* m_backImage;
    TImage* m_pageIconImage;
    TResizer* m_resizer;
    bool m_bandActive = false;
    bool m_paintsGrid = true;
    bool m_pressedOnFrame = false;
    int m_pressedGrab = -1; // the grab index a press began on, until every button is up
    QPoint m_bandStart;
    TEdges m_band;
    TMover* m_hovered = nullptr;
    int m_joiningBatches = 0;
    bool m_glassBelowTop = false; // objects joined while the raise waited
};

// While one lives, objects that join the window leave the glass where it
// is, and the glass goes back on top once when the last one ends: many
// objects joining at once (a paste, a page read) raise it once.
class TObjectsJoining {
public:
    explicit TObjectsJoining(TEditForm& form);
    ~TObjectsJoining();
    TObjectsJoining(const TObjectsJoining&) = delete;
    TObjectsJoining& operator=(const TObjectsJoining&) = delete;

private:
    QPointer<TEditForm> m_form;
};

// The design window of a page, when it has one.
TEditForm* editFormOf(const A_CForm& page);

// The points of the grid over a surface of that size: every multiple of
// the steps from 0 up to the width and height, both included.
QList<QPoint> gridPoints(QSize surface, int gridX, int gridY);
