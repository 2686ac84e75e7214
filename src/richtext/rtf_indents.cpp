#include "rtf_indents.h"

#include "rtf_document_builder.h"

#include <QTextBlock>
#include <QTextList>

#include <cmath>

TRtfIndents paragraphIndents(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    TRtfIndents indents;
    indents.left = twipsOf(format.leftMargin());
    // In a list the marker hangs before the text when there is room for it.
    indents.first = block.textList() != nullptr ? (indents.left >= 360 ? -360 : 0)
                                                : twipsOf(format.textIndent());
    indents.right = twipsOf(format.rightMargin());
    return indents;
}

int twipsOf(double documentUnits)
{
    return static_cast<int>(std::lround(documentUnits * TRtfDocumentBuilder::twipsPerUnit));
}
