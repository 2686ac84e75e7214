#include "row_effects.h"

#include "project/page_name_lists.h"
#include "storage/page_record.h"

namespace {

// Where a renamed object's old name is looked for: the list its kind joins,
// and for Buttons, Edits and CheckBoxes the text viewers' too.
QStringList* renamedNameListOf(A_CForm& page, TObjectKind kind)
{
    if (kind == kindButton || kind == kindEdit || kind == kindCheckBox)
        return &page.TextViewerNames;
    return nameListOf(page, kind);
}

} // namespace

void keepsBackupText(TGridTarget& target, const TRowChange&)
{
    target.keepBackupText();
}

void renamesInPageLists(TGridTarget& target, const TRowChange& change)
{
    QStringList* names = target.page() ? renamedNameListOf(*target.page(), target.kind()) : nullptr;
    if (!names)
        return;
    const qsizetype last = names->lastIndexOf(change.oldValue);
    if (last >= 0)
        (*names)[last] = change.newValue;
}

void loadsClip(TGridTarget& target, const TRowChange& change)
{
    target.loadObjectClip(change.baseFolder);
}

void followsEnterSound(TGridTarget& target, const TRowChange&)
{
    target.followEnterSound();
}
