/*
 * Appends the descriptions of the anti-aliased text classes to the caller's list, each with its
 * streamed name, the class its table acts on and the table function.
 */
#include "alabel_object.h"
#include "alink_label_object.h"
#include "class_registry.h"
#include "scroll_text_object.h"
#include "text_object.h"

void registerTextEffectClasses(std::vector<TClassInfo>& classes)
{
    classes.push_back(describeClass<TMALabel, TMyALabel>("TMALabel", alabelTable));
    classes.push_back(
        describeClass<TMALinkLabel, TMyALinkLabel>("TMALinkLabel", alinkLabelTable));
    classes.push_back(describeClass<TMText, TMyAText>("TMText", textTable));
    classes.push_back(
        describeClass<TMScrollText, TMyAScrollText>("TMScrollText", scrollTextTable));
}
