#pragma once

class QWidget;

// Label, ALabel and ALinkLabel keep a copy of their caption (CaptionBack),
// Text, Memo and ScrollText one of their text (TextBack): the text a hover
// that showed a comment in them puts back. Other kinds have no copy.
void keepBackupTextOf(QWidget& object);
