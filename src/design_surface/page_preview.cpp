/*
 * Shows a design page in a player window without touching the page itself. The constructor ties a
 * new window to its own session, hands it the page's record, frame, background and icon, and then
 * copies the objects into it; show places and opens it. The preview object owns both session and
 * window and deletes itself once the window reports that it was closed.
 */
#include "page_preview.h"

#include "controls/picture_control.h"
#include "edit_form.h"
#include "objects/object_cloner.h"
#include "objects/object_kinds.h"
#include "player/auto_run_form.h"
#include "player/player_session.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <memory>

namespace {

// The preview window with the run it belongs to; both go when the window
// closes.
class TPagePreview : public QObject {
public:
    TPagePreview(TEditForm& form, TPageList& pages, const QString& baseFolder, QObject* owner)
        : QObject(owner)
        , m_form(&form)
        , m_session(pages, nullptr, baseFolder, true)
        , m_window(std::make_unique<TAutoRunForm>())
    {
        m_window->attachTo(m_session);
        m_window->applyPage(form.page(), form.frame());
        const TImage& back = form.backImage();
        m_window->backImage = {back.Picture, back.AutoSize, back.Stretch, back.Center, back.size()};
        if (!form.pageIconImage().Picture.isEmpty())
            m_window->setWindowIcon(form.windowIcon());
        cloneObjects(form);
        QObject::connect(m_window.get(), &TAutoRunForm::closed, this, [this] {
            // The design window may be gone by the time the preview closes; the guarded pointer is
            // null then.
            if (m_form)
                m_form->update();
            // Deletion waits for the event loop, because the window that is sending this signal is
            // owned by this object and would be destroyed in the middle of its own call.
            deleteLater();
        });
    }

    void show()
    {
        m_window->setWindowModality(Qt::ApplicationModal);
        if (m_window->kind() == TPageKind::Screen) {
            m_window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
            m_window->setWindowModality(Qt::ApplicationModal);
            // Size limits set for the page would otherwise keep the window from filling the
            // screen.
            m_window->setMinimumSize(0, 0);
            m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            m_window->setGeometry(m_window->screen()->geometry());
            m_window->showMaximized();
            return;
        }
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect place = m_window->frameGeometry();
            // The whole frame is centred in the area the desktop leaves free, and its corner is
            // then used for the move. Without a primary screen the window opens where it is.
            place.moveCenter(screen->availableGeometry().center());
            m_window->move(place.topLeft());
        }
        m_window->show();
    }

private:
    // The copies keep their originals' names: the page's actions and
    // comment viewers name them.
    void cloneObjects(TEditForm& form)
    {
        for (QObject* child : form.children()) {
            auto* object = qobject_cast<QWidget*>(child);
            if (!object)
                continue;
            const TObjectKind kind = kindOf(*object);
            // Children that are no page objects are passed over, and so are pictures: the
            // constructor hands over the background and the icon itself.
            if (kind == kindNone || kind == kindPicture)
                continue;
            if (QWidget* copy = copyObject(object->pos(), object, *m_window, kind))
                copy->setObjectName(object->objectName());
        }
    }

    QPointer<TEditForm> m_form;
    TPlayerSession m_session;
    std::unique_ptr<TAutoRunForm> m_window; // goes before the run it belongs to
};

} // namespace

QObject* showPagePreview(TEditForm& form, TPageList& pages, const QString& baseFolder,
                         QWidget* owner)
{
    // The caller need not delete the result: it goes when the window closes, or earlier together
    // with its owner.
    auto* preview = new TPagePreview(form, pages, baseFolder, owner);
    preview->show();
    return preview;
}
