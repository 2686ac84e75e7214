#include "grid_target.h"

#include "controls/anti_aliased_label.h"
#include "controls/my_atext.h"
#include "controls/my_avi.h"
#include "controls/my_pflash.h"
#include "controls/my_phtml.h"
#include "controls/picture_control.h"
#include "design_core/object_properties.h"
#include "design_surface/edit_form.h"
#include "design_surface/resizer.h"
#include "objects/backup_text.h"
#include "objects/class_registry.h"
#include "objects/property_table.h"
#include "platform/stored_path.h"

#include <QImage>

namespace {

// A Flash or Browser placeholder names what it stands for: its movie or its
// page, else the object's own name.
void showPlaceholderCaption(QWidget& object)
{
    if (auto* flash = qobject_cast<TMyPFlash*>(&object)) {
        const bool movie = flash->Movie.contains(QLatin1String(".swf"), Qt::CaseInsensitive);
        flash->setCaption(movie ? flash->Movie : flash->CommentName);
    } else if (auto* browser = qobject_cast<TMyPHtmlG*>(&object)) {
        browser->setCaption(browser->Files.isEmpty() ? browser->CommentName : browser->Files);
    }
}

TMover* frameOf(const TGridTarget& target)
{
    const TEditForm* editForm = target.form();
    return editForm && target.object() ? editForm->resizer().frameOf(target.object()) : nullptr;
}

} // namespace

TGridTarget TGridTarget::ofPage(A_CForm& page)
{
    TGridTarget target;
    target.m_page = &page;
    target.m_window = page.Window;
    target.m_form = editFormOf(page);
    return target;
}

TGridTarget TGridTarget::ofObject(QWidget& object, A_CForm& page)
{
    TGridTarget target = ofPage(page);
    target.m_object = &object;
    target.m_objectSet = true;
    target.m_classInfo = TClassRegistry::instance().of(object);
    target.m_kind = kindOf(object);
    return target;
}

bool TGridTarget::isValid() const
{
    if (!m_page || !m_window)
        return false;
    return !m_objectSet || (m_object && m_classInfo);
}

TEditForm* TGridTarget::form() const
{
    return isValid() ? m_form : nullptr;
}

void* TGridTarget::properties()
{
    return m_objectSet && isValid() ? m_classInfo->target(m_object) : nullptr;
}

const void* TGridTarget::properties() const
{
    return m_objectSet && isValid() ? m_classInfo->target(m_object) : nullptr;
}

bool TGridTarget::sameAs(const TGridTarget& other) const
{
    return m_page == other.m_page && m_object == other.m_object && m_objectSet == other.m_objectSet;
}

TTargetState TGridTarget::capture() const
{
    TTargetState state;
    state.page = *m_page;
    if (const TEditForm* editForm = form()) {
        state.frame = editForm->frame();
        state.pageIcon = editForm->pageIconImage().Picture;
        state.backImage = editForm->backImage().Picture;
    }
    if (m_objectSet)
        state.objectProperties =
            propertySnapshot(m_classInfo->table(), m_classInfo->target(m_object));
    if (const TMover* frame = frameOf(*this))
        state.frameSound = frame->sound;
    return state;
}

void TGridTarget::restore(const TTargetState& state)
{
    if (!isValid())
        return;
    const QPointer<QWidget> window = m_page->Window;
    const QPointer<QWidget> tab = m_page->Tab;
    *m_page = state.page;
    m_page->Window = window;
    m_page->Tab = tab;
    if (TEditForm* editForm = form()) {
        if (!(editForm->frame() == state.frame))
            editForm->applyFrame(state.frame);
        editForm->applyPageLook();
        if (!(editForm->pageIconImage().Picture == state.pageIcon))
            editForm->setPageIcon(state.pageIcon);
        editForm->backImage().Picture = state.backImage;
        editForm->update();
    }
    if (!m_objectSet)
        return;
    if (TMover* frame = frameOf(*this))
        frame->sound = state.frameSound;
    void* target = m_classInfo->target(m_object);
    const std::vector<TDfmProperty> now = propertySnapshot(m_classInfo->table(), target);
    for (size_t i = 0; i < state.objectProperties.size() && i < now.size(); ++i) {
        if (!(now[i].value == state.objectProperties[i].value))
            assignProperty(m_classInfo->table(), target, state.objectProperties[i],
                           m_classInfo->className);
    }
    showObjectChanges();
}

void TGridTarget::fitObjectToContent()
{
    if (!m_objectSet || !isValid())
        return;
    if (auto* label = qobject_cast<TAntiAliasedLabel*>(m_object))
        label->fitToCaption();
    else if (auto* text = qobject_cast<TMyAText*>(m_object))
        text->fitToText();
}

void TGridTarget::keepBackupText()
{
    if (m_objectSet && isValid())
        keepBackupTextOf(*m_object);
}

void TGridTarget::loadObjectClip(const QString& baseFolder)
{
    auto* clip = m_objectSet && isValid() ? qobject_cast<TMyAviG*>(m_object) : nullptr;
    if (!clip)
        return;
    clip->FileName = clip->Files.isEmpty() ? QString() : resolveStoredPath(baseFolder, clip->Files);
    clip->Loaded();
}

void TGridTarget::followEnterSound()
{
    TMover* frame = frameOf(*this);
    if (!frame)
        return;
    frame->sound.SoundType = objectPropertyText(*m_object, QStringLiteral("SoundType"));
    frame->sound.SoundEnabel = frame->sound.SoundType != u"None";
}

void TGridTarget::showObjectChanges()
{
    if (!m_objectSet || !isValid())
        return;
    showPlaceholderCaption(*m_object);
    m_classInfo->loaded(m_object);
    m_object->update();
    if (TEditForm* editForm = form())
        editForm->followObject(*m_object);
}
