#pragma once

#include "platform/picture.h"
#include "project/page_frame.h"
#include "storage/page_record.h"

#include <QPointer>
#include <QSize>
#include <QUndoCommand>

#include <functional>
#include <memory>
#include <vector>

class TEditForm;
class TPlaceObjectCommand;
class TRemoveObjectsCommand;
struct TPageTemplateContent;

// "Load From Template...": the page's objects give way to the template's,
// and its settings, window values and pictures become the template's; the
// page keeps its names. The command holds whichever objects are off the
// page, so undo brings back the very objects the page had.
class TPageContentCommand : public QUndoCommand {
public:
    TPageContentCommand(TEditForm& form, TPageTemplateContent content,
                        std::function<void()> pageChanged);
    ~TPageContentCommand() override;

    void redo() override;
    void undo() override;

private:
    // What the page shows apart from its objects.
    struct TPageLook {
        A_CForm record;
        TPageFrame frame;
        TPicture backPicture;
        bool backAutoSize = false;
        bool backStretch = false;
        bool backCenter = false;
        QSize backSize;
        TPicture icon;
    };

    TPageLook currentLook() const;
    void show(const TPageLook& look);

    QPointer<TEditForm> m_form;
    std::function<void()> m_pageChanged;
    TPageLook m_before;
    TPageLook m_after;
    std::unique_ptr<TRemoveObjectsCommand> m_clear;
    std::vector<std::unique_ptr<TPlaceObjectCommand>> m_arrivals;
    // The template's hidden objects, which their first arrival must not show.
    std::vector<QPointer<QWidget>> m_hiddenArrivals;
    bool m_firstRedo = true;
};
