/*
 * Appends one description per streamed class to the caller's list, tying the class name to the
 * function that returns its property table. Entries already in the list stay, and calling this
 * twice would add each class again.
 */
#include "avi_object.h"
#include "bevel_object.h"
#include "button_object.h"
#include "check_box_object.h"
#include "class_registry.h"
#include "custom_hint_label_table.h"
#include "edit_object.h"
#include "form_table.h"
#include "image_button_object.h"
#include "image_object.h"
#include "picture_control_table.h"
#include "radio_button_object.h"

void registerStreamedClasses(std::vector<TClassInfo>& classes)
{
    // The second type is the one the table is built for, the first the class that bears the
    // streamed name.
    classes.push_back(describeClass<TMButton, TMyButton>("TMButton", buttonTable));
    classes.push_back(
        describeClass<TMImageButton, TMyImageButton>("TMImageButton", imageButtonTable));
    classes.push_back(describeClass<TMImage, TMyImage>("TMImage", imageTable));
    // TImage, like TCustomHintLabel and TForm below, has no separate streamed class, so the same
    // type stands in both places.
    classes.push_back(describeClass<TImage, TImage>("TImage", pictureControlTable));
    classes.push_back(describeClass<TMAvi, TMyAviG>("TMAvi", aviTable));
    classes.push_back(describeClass<TMEdit, TMyEdit>("TMEdit", editTable));
    classes.push_back(
        describeClass<TMRadioButton, TMyRadioButton>("TMRadioButton", radioButtonTable));
    classes.push_back(describeClass<TMCheckBox, TMyCheckBox>("TMCheckBox", checkBoxTable));
    classes.push_back(describeClass<TMBevel, TMyBevel>("TMBevel", bevelTable));
    classes.push_back(describeClass<TCustomHintLabel, TCustomHintLabel>("TCustomHintLabel",
                                                                        customHintLabelTable));
    classes.push_back(describeClass<TForm, TForm>("TForm", formTable));
}
