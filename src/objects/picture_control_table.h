#pragma once

#include "controls/picture_control.h"
#include "property_catalogue.h"

// The properties of the plain picture control, for its own table and for
// the classes built on it.
const TPropCatalogue<TImage>& pictureControlCatalogue();

// The published properties of the plain picture control (a page's
// "BackImage" and "PageIconImage") in the order of the Image objects built
// on it.
const TPropTable& pictureControlTable();
