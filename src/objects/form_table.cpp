/*
 * Builds on first use a small window table, starting from the common control entries.
 */
#include "form_table.h"

#include "control_catalogue.h"
#include "kind_entries.h"

const TPropTable& formTable()
{
    static const TPropTable table = [] {
        using F = TForm;
        TPropCatalogue<F> c;
        addControlBase(c);
        // A window is shown on purpose, not by being read.
        c.kept("Visible", booleanCodec(), false);
        addCaption(c);
        c.field("Color", &F::Color, colourCodec());
        c.nestedField("Font", &F::Font, fontTable());
        // The order names nine properties, and no list for copying is given.
        return c.build("Tag, Left, Top, Width, Height, Caption, Color, Font, Visible");
    }();
    return table;
}
