/*
 * Replaces a page's contents as one undoable step composed of smaller ones: a command that removes
 * the present objects, a snapshot of the page's look before and after, and one placing command per
 * template object. The constructor only prepares these; the page changes when redo() runs. undo()
 * walks the same parts backwards.
 */
#include "page_content_command.h"

#include "controls/picture_control.h"
#include "design_editing/edit_undo_commands.h"
#include "design_surface/edit_form.h"
#include "design_surface/resizer.h"
#include "design_surface/surface_commands.h"
#include "project/designer_reading.h"
#include "project/staged_objects.h"

#include <utility>

// The initialisers depend on the order in which the members are declared: currentLook() reads
// m_form, and m_after starts as a copy of m_before. Whatever the template does not supply, such as
// a back image or an icon, therefore keeps the page's present value.
TPageContentCommand::TPageContentCommand(TEditForm& form, TPageTemplateContent content,
                                         std::function<void()> pageChanged)
    : QUndoCommand(QStringLiteral("Load From Template"))
    , m_form(&form)
    , m_pageChanged(std::move(pageChanged))
    , m_before(currentLook())
    , m_after(m_before)
{
    QList<QWidget*> objects;
    for (const auto& frame : form.resizer().frames())
        if (frame->object)
            objects.append(frame->object);
    m_clear = std::make_unique<TRemoveObjectsCommand>(
        form, objects, TRemoveObjectsCommand::TNameLists::Empty, text());

    m_after.record = content.record;
    m_after.frame = content.frame;
    TStagedObjects& staged = *content.objects;
    if (staged.backImage) {
        const TImage& back = *staged.backImage;
        m_after.backPicture = back.Picture;
        m_after.backAutoSize = back.AutoSize;
        m_after.backStretch = back.Stretch;
        m_after.backCenter = back.Center;
        m_after.backSize = back.size();
    }
    if (staged.icon)
        m_after.icon = *staged.icon;
    // The objects arrive in reading order, each joining the page's lists.
    for (QWidget* object : staged.objects) {
        // Asked before the parent is taken away, because a widget without a parent counts as
        // hidden until it is shown, and then every object would look hidden.
        if (object->isHidden())
            m_hiddenArrivals.emplace_back(object);
        // Qt deletes children together with their parent, so the object is detached from any
        // parent it had while staged.
        object->setParent(nullptr);
        m_arrivals.push_back(
            std::make_unique<TPlaceObjectCommand>(form, *object, TObjectArrival::Dropped));
    }
}

TPageContentCommand::~TPageContentCommand() = default;

// Each field taken here is one that show() puts back; a field added to TPageLook needs both.
TPageContentCommand::TPageLook TPageContentCommand::currentLook() const
{
    TPageLook look;
    look.record = m_form->page();
    look.frame = m_form->frame();
    const TImage& back = m_form->backImage();
    look.backPicture = back.Picture;
    look.backAutoSize = back.AutoSize;
    look.backStretch = back.Stretch;
    look.backCenter = back.Center;
    look.backSize = back.size();
    look.icon = m_form->pageIconImage().Picture;
    return look;
}

// The page's own window, tab and name lists stay: the lists follow the
// objects on the page.
void TPageContentCommand::show(const TPageLook& look)
{
    // This is a reference to the live page, so the values to keep must be copied into the new
    // record before the assignment overwrites them.
    A_CForm& page = m_form->page();
    A_CForm record = look.record;
    record.Window = page.Window;
    record.Tab = page.Tab;
    record.TextViewerNames = page.TextViewerNames;
    record.PictureViewerNames = page.PictureViewerNames;
    record.MediaObjectNames = page.MediaObjectNames;
    page = record;
    m_form->applyFrame(look.frame);
    m_form->applyPageLook();
    TImage back;
    back.Picture = look.backPicture;
    back.AutoSize = look.backAutoSize;
    back.Stretch = look.backStretch;
    back.Center = look.backCenter;
    back.resize(look.backSize);
    m_form->takeBackImage(back);
    if (!(m_form->pageIconImage().Picture == look.icon))
        m_form->setPageIcon(look.icon);
}

void TPageContentCommand::redo()
{
    // The QPointer turns null once the form is destroyed; the command then does nothing.
    if (!m_form)
        return;
    m_clear->redo();
    show(m_after);
    for (const auto& arrival : m_arrivals)
        arrival->redo();
    // The exchange clears the flag as it reads it, so this hiding happens on the first run alone.
    if (std::exchange(m_firstRedo, false))
        for (const QPointer<QWidget>& object : m_hiddenArrivals)
            if (object)
                object->hide();
    Q_EMIT m_form->selectionChanged();
    m_pageChanged();
}

void TPageContentCommand::undo()
{
    if (!m_form)
        return;
    // The last object placed is taken off first, so each placing command finds the page as its own
    // redo left it.
    for (auto it = m_arrivals.rbegin(); it != m_arrivals.rend(); ++it)
        (*it)->undo();
    show(m_before);
    m_clear->undo();
    m_pageChanged();
}
