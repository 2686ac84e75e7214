/*
 * Looks for another page with exactly the wanted name, case included, skipping the page itself by
 * address, and words the message for a clash.
 */
#include "page_name_check.h"

#include "storage/page_list.h"

bool pageNameTaken(const TPageList& pages, const A_CForm& page, const QString& name)
{
    for (int index = 0; index < pages.count(); ++index) {
        const A_CForm& other = pages.at(index);
        if (&other != &page && other.PageName == name)
            return true;
    }
    return false;
}

QString duplicatePageNameMessage(const QString& name)
{
    return u"The pagename \" " + name + u"\" already exists!";
}
