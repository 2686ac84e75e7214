#pragma once

#include "storage/page_kind.h"

#include <QDialog>

class QRadioButton;
class TPageList;

// The "New Page" dialog: the kind of the page to add and whether it starts
// blank or from a page template. A kind the project has already (all but
// sub pages come once) cannot be chosen; the last kind that can is
// offered, or "Sub Page" when none can.
class TSelectPageForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectPageForm(const TPageList& pages, QWidget* parent = nullptr);

    // The radio button of a kind (Sub, Splash, Screen, Agreement, Security,
    // Exit); null for any other.
    QRadioButton* kindButton(TPageKind kind) const;
    QRadioButton& blankPageButton() const { return *m_blank; }
    QRadioButton& fromTemplateButton() const { return *m_fromTemplate; }

    TPageKind chosenKind() const;
    bool fromTemplate() const;

private:
    struct KindButton {
        TPageKind kind;
        QRadioButton* button;
    };
    std::vector<KindButton> m_kinds; // Sub first, then the five in checking order
    QRadioButton* m_blank;
    QRadioButton* m_fromTemplate;
};
