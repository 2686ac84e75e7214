#pragma once

#include "controls/object_settings.h"
#include "property_catalogue.h"

// Properties of the setting groups that many kinds share.
const TPropCatalogue<TSoundSettings>& soundCatalogue();
const TPropCatalogue<TCommentSettings>& commentCatalogue();
// The click action's target is "Files" on most kinds and "ClickFiles" on
// media players, slide shows and bevels; both names are offered.
const TPropCatalogue<TClickSettings>& clickCatalogue();
const TPropCatalogue<TDesignFlags>& designCatalogue();
const TPropCatalogue<TFormCheck>& formCheckCatalogue();

// What a copy takes of the groups on most kinds: the entering sound, the
// click action, the comments and the names of the other sounds, whose
// switches stay off in a copy.
QString copiedGroups();
