#pragma once

#include "project/page_frame.h"

#include <QWidget>

class TImage;
class TPicture;
struct A_CForm;

// The design window of one page: shows the page's background and holds its
// objects as child controls, in front of the two picture controls every
// page stores first, its background picture ("BackImage") and its window
// icon ("PageIconImage"). The window also keeps what a page block stores
// of it: caption, size, colour and transparent colour.
class TEditForm : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize createdSize{632, 446};

    explicit TEditForm(const A_CForm& page, QWidget* parent = nullptr);

    void applyFrame(const TPageFrame& frame);
    TPageFrame frame() const;

    TImage& pageIconImage() const { return *m_pageIconImage; }
    TImage& backImage() const { return *m_backImage; }
    // Takes the background picture and how it is shown from a read control.
    void takeBackImage(const TImage& image);
    void setPageIcon(const TPicture& icon);

    // The page's icon when it has one, else the designer's own.
    QImage windowIconImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const A_CForm& m_page;
    TPageFrame m_frame;
    TImage* m_backImage;
    TImage* m_pageIconImage;
};

// The design window of a page, when it has one.
TEditForm* editFormOf(const A_CForm& page);
