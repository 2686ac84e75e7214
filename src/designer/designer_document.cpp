#include "designer_document.h"

TDesignerDocument::TDesignerDocument(const QString& baseFolder, TPageWindowOwner& windowOwner)
    : m_baseFolder(baseFolder)
{
    m_pages.setWindowOwner(&windowOwner);
    connect(&m_undoStack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { Q_EMIT modifiedChanged(!clean); });
}

TDesignerDocument::~TDesignerDocument()
{
    // The page list alone would leave the windows and tabs behind.
    m_pages.clear();
}
