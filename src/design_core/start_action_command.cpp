/*
 * Copies a page's four start action texts out as one value and writes such a value back. The
 * command takes the old texts when it is constructed, so the page must still hold them then.
 */
#include "start_action_command.h"

#include "storage/page_record.h"

#include <utility>

TStoredStartAction storedStartAction(const A_CForm& page)
{
    return {page.StartAction, page.Files, page.Parameter, page.Closeb};
}

TStartActionCommand::TStartActionCommand(A_CForm& page, TStoredStartAction after)
    : QUndoCommand(QStringLiteral("Start Action"))
    , m_page(page)
    , m_before(storedStartAction(page))
    , m_after(std::move(after))
{
}

void TStartActionCommand::apply(const TStoredStartAction& stored)
{
    m_page.StartAction = stored.action;
    m_page.Files = stored.files;
    m_page.Parameter = stored.parameter;
    m_page.Closeb = stored.close;
}
