#include "designer_document.h"

#include <QDir>

TDesignerDocument::TDesignerDocument(const QString& baseFolder, TPageWindowOwner& windowOwner)
    // A relative folder would follow the working folder, and a save would
    // take the project's own files for files of other folders.
    : m_baseFolder(QDir(baseFolder).absolutePath())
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
