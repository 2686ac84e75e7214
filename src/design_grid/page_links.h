#pragma once

#include <QString>

#include <vector>

class QUndoStack;
class QWidget;
class TPageList;
struct A_CForm;

// The "Show SubPage" actions that name a page: start actions of pages and
// click actions of their objects.
struct TPageLinks {
    std::vector<A_CForm*> pages;
    std::vector<QWidget*> objects;

    int count() const { return int(pages.size() + objects.size()); }
};

TPageLinks linksToPage(const TPageList& pages, const QString& pageName);

// Asks whether the links are to follow a page's rename; telling the
// author also warns of the links that will name no page otherwise.
bool askToFollowRename(const TPageLinks& links, const QString& oldName, const QString& newName);

// Points every link at the new name, each change a command on the stack.
void followRename(const TPageLinks& links, const QString& newName, QUndoStack& stack);
