#include "browser_objects.h"
#include "class_registry.h"
#include "flash_objects.h"
#include "media_player_object.h"
#include "memo_object.h"
#include "rich_text_box_object.h"
#include "slide_show_object.h"

// The kinds that pages store as keyed blocks, and the player's real browser
// and Flash controls; they are registered all the same, for the cloner and
// the property grid walk the same tables.
void registerKeyedClasses(std::vector<TClassInfo>& classes)
{
    classes.push_back(
        describeClass<TMMediaPlayer, TMyMediaPlayer>("TMMediaPlayer", mediaPlayerTable));
    classes.push_back(describeClass<TMSlideShow, TMySlideShow>("TMSlideShow", slideShowTable));
    classes.push_back(
        describeClass<TMRichTextBox, TMyRichTextBox>("TMRichTextBox", richTextBoxTable));
    classes.push_back(describeClass<TMMemo, TMyMemo>("TMMemo", memoTable));
    classes.push_back(describeClass<TMPHtml, TMyPHtmlG>("TMPHtml", pHtmlTable));
    classes.push_back(describeClass<TMHtml, TMyHtmlG>("TMHtml", htmlTable));
    classes.push_back(describeClass<TMPFlash, TMyPFlash>("TMPFlash", pFlashTable));
    classes.push_back(describeClass<TMFlash, TMyShockwaveFlash>("TMFlash", flashTable));
}
