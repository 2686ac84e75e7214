#include "about_form.h"

#include "design_core/designer_icon.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));
    // The widgets are created without a parent; the dialog adopts them through its layout and
    // deletes them with itself.
    auto* icon = new QLabel;
    icon->setPixmap(QPixmap::fromImage(designerIconImage(64)));
    icon->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(
        QStringLiteral("<h2>Quillmere</h2>"
                       "<p>Makes the start menu of a CD-ROM or USB stick: the window that opens "
                       "when the medium is inserted.</p>"
                       "<p>Design the pages here; saving puts the player beside them, ready to "
                       "be burned.</p>"));
    text->setWordWrap(true);
    // Wrapped text can shrink to a very narrow column, so a least width keeps it readable.
    text->setMinimumWidth(300);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}
