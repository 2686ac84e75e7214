/*
 * Copies the current text of a text control into its own backup member, picking the member by the
 * widget's run-time type. The first cast that succeeds ends the search. A memo's lines are joined
 * with newlines between them and none after the last.
 */
#include "backup_text.h"

#include "controls/anti_aliased_label.h"
#include "controls/my_ascroll_text.h"
#include "controls/my_atext.h"
#include "controls/my_label.h"
#include "controls/my_memo.h"

void keepBackupTextOf(QWidget& object)
{
    if (auto* label = qobject_cast<TMyLabel*>(&object))
        label->CaptionBack = label->Caption();
    else if (auto* antiAliased = qobject_cast<TAntiAliasedLabel*>(&object))
        antiAliased->CaptionBack = antiAliased->Caption();
    else if (auto* text = qobject_cast<TMyAText*>(&object))
        text->TextBack = text->plainText();
    else if (auto* memo = qobject_cast<TMyMemo*>(&object))
        memo->TextBack = memo->Lines.join(u'\n');
    else if (auto* scrollText = qobject_cast<TMyAScrollText*>(&object))
        scrollText->TextBack = scrollText->plainText();
}
