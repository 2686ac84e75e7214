/*
 * Shows a picture in a modal dialog where it can be loaded from a file, saved to one or cleared,
 * and hands the result back through editImage. The dialog works on its own copy, so the caller's
 * picture stays as it was. Loading and clearing both go through setPicture, which replaces the
 * copy and brings the buttons, the label and the preview into line with it. The preview holds no
 * picture of its own: it reads the form's copy whenever it paints.
 */
#include "image_editor_form.h"

#include "services/dialog_service.h"
#include "services/message_service.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// The preview: a checkerboard with the graphic over it.
class TPreview : public QWidget {
public:
    // Keeps a reference, not a copy, so it must be given the form's m_picture, which outlives it.
    // An assignment to that member is seen at the next paint, which setPicture asks for with
    // update().
    TPreview(const TPicture& picture, QWidget* parent)
        : QWidget(parent)
        , m_picture(picture)
    {
        setFixedSize(TImageEditorForm::previewSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // Grey squares of 8 pixels on the white ground. Odd rows start 8 pixels further right: the
        // row at y = 0 has them at x = 0, 16, 32, the row at y = 8 at x = 8, 24, 40.
        for (int y = 0; y < height(); y += 8)
            for (int x = (y / 8) % 2 * 8; x < width(); x += 16)
                painter.fillRect(x, y, 8, 8, QColor(0xC0, 0xC0, 0xC0));
        if (m_picture.isEmpty())
            return;
        const QImage image = m_picture.image();
        painter.drawImage(TImageEditorForm::shownArea(image.size()), image);
    }

private:
    const TPicture& m_picture;
};

// The file types offered follow the picture's class, because saveAs writes its bytes unconverted.
// Any class name not listed gets the PNG type. Several types are parted by ";;", which saveAs
// splits into a list.
QString saveFilterOf(const QString& className)
{
    if (className == u"TBitmap")
        return QStringLiteral("Bitmaps (*.bmp)");
    if (className == u"TJPEGImage")
        return QStringLiteral("All(*.jpeg;*.jpg) (*.jpeg *.jpg);;JPEG Image File (*.jpg);;"
                              "JPEG Image File (*.jpeg)");
    if (className == u"TIcon")
        return QStringLiteral("Icons (*.ico)");
    if (className == u"TGIFImage")
        return QStringLiteral("GIF Image (*.gif)");
    if (className == u"TMetafile")
        return QStringLiteral("All(*.wmf;*.emf) (*.wmf *.emf);;Enhanced Metafiles (*.emf);;"
                              "Metafiles (*.wmf)");
    return QStringLiteral("Portable Network Graphics (*.png)");
}

} // namespace

// The preview is handed m_picture here, so that member has to stay declared before m_preview in
// the class.
TImageEditorForm::TImageEditorForm(const TPicture& picture, TImageLoadMode mode, QWidget* parent)
    : QDialog(parent)
    , m_picture(picture)
    , m_mode(mode)
    , m_preview(new TPreview(m_picture, this))
    , m_label(new QLabel(this))
    , m_saveAs(new QPushButton(QStringLiteral("&Save As..."), this))
    , m_clear(new QPushButton(QStringLiteral("&Clear"), this))
{
    setWindowTitle(QStringLiteral("Image Editor"));
    setFixedSize(525, 346);
    m_preview->move(8, 8);
    m_label->setGeometry(8, 296, 400, 20);
    auto* loadButton = new QPushButton(QStringLiteral("&Load..."), this);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    int top = 8;
    for (QPushButton* button : {loadButton, m_saveAs, m_clear, ok, cancel}) {
        // A gap sets the dialog's closing buttons apart: the tops are 8, 44 and 80, then 240 for
        // OK and 276 for Cancel.
        button->setGeometry(420, top, 96, 28);
        top += button == m_clear ? 160 : 36;
    }
    connect(loadButton, &QPushButton::clicked, this, &TImageEditorForm::load);
    connect(m_saveAs, &QPushButton::clicked, this, &TImageEditorForm::saveAs);
    connect(m_clear, &QPushButton::clicked, this, &TImageEditorForm::clearPicture);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The copy already holds the picture. This call sets the label and the button states, so it
    // must come after those widgets exist.
    setPicture(picture);
}

void TImageEditorForm::setPicture(const TPicture& picture)
{
    m_picture = picture;
    m_saveAs->setEnabled(!picture.isEmpty());
    m_clear->setEnabled(!picture.isEmpty());
    m_label->setText(labelText());
    m_preview->update();
}

QString TImageEditorForm::labelText() const
{
    if (m_picture.isEmpty())
        return QStringLiteral("[None]");
    const QSize size = m_picture.image().size();
    return QStringLiteral("[%1] %2x%3")
        .arg(m_picture.className())
        .arg(size.width())
        .arg(size.height());
}

QStringList TImageEditorForm::loadFilters(TImageLoadMode mode)
{
    switch (mode) {
    case TImageLoadMode::Icons:
        return {QStringLiteral("All (*.ico)")};
    case TImageLoadMode::Png:
        return {QStringLiteral("All (*.png)"), QStringLiteral("Portable Network Graphics (*.png)")};
    case TImageLoadMode::Bitmaps:
        return {QStringLiteral("All (*.bmp)"), QStringLiteral("Bitmaps (*.bmp)")};
    case TImageLoadMode::AllPictures:
        // Shares the full list below, which is also what a value outside the enumeration would
        // get.
        break;
    }
    return {QStringLiteral("All (*.gif *.png *.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"),
            QStringLiteral("GIF Image (*.gif)"),
            QStringLiteral("Portable Network Graphics (*.png)"),
            QStringLiteral("JPEG Image File (*.jpg)"),
            QStringLiteral("JPEG Image File (*.jpeg)"),
            QStringLiteral("Bitmaps (*.bmp)"),
            QStringLiteral("Icons (*.ico)"),
            QStringLiteral("Enhanced Metafiles (*.emf)"),
            QStringLiteral("Metafiles (*.wmf)")};
}

// The room is 380 by 260. The side that exceeds it by the larger factor is set to the room's size
// and the other follows from the aspect: 800 by 400 is over by 2.11 and 1.54, so it becomes 380 by
// 190, placed at (10, 45). A 32 by 32 icon keeps its size and lands at (184, 124).
QRect TImageEditorForm::shownArea(QSize graphic)
{
    const QSize room = previewSize - QSize(20, 20);
    QSize shown = graphic;
    if (graphic.width() > room.width() || graphic.height() > room.height()) {
        // The lower bound of 1 keeps a graphic of height 0 from dividing by zero.
        const double aspect = double(graphic.width()) / std::max(graphic.height(), 1);
        const double overWidth = double(graphic.width()) / room.width();
        const double overHeight = double(graphic.height()) / room.height();
        shown = overWidth >= overHeight ? QSize(room.width(), qRound(room.width() / aspect))
                                        : QSize(qRound(room.height() * aspect), room.height());
    }
    return {QPoint((previewSize.width() - shown.width()) / 2,
                   (previewSize.height() - shown.height()) / 2),
            shown};
}

void TImageEditorForm::load()
{
    QFileDialog dialog(this, QStringLiteral("Open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(loadFilters(m_mode));
    if (!execDialog(dialog) || dialog.selectedFiles().isEmpty())
        return;
    QString error;
    // A file that can't be read as a picture leaves the present one in place and only shows the
    // error.
    if (const std::optional<TPicture> loaded =
            TPicture::fromFile(dialog.selectedFiles().front(), &error))
        setPicture(*loaded);
    else
        showInformation(error);
}

void TImageEditorForm::saveAs()
{
    QFileDialog dialog(this, QStringLiteral("Save As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(saveFilterOf(m_picture.className()).split(QStringLiteral(";;")));
    if (!execDialog(dialog) || dialog.selectedFiles().isEmpty())
        return;
    QFile file(dialog.selectedFiles().front());
    // Opening for writing empties an existing file. Both texts go into one arg call, so a "%2"
    // inside the file name is not taken for a placeholder.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_picture.fileBytes()) < 0)
        showInformation(QStringLiteral("Cannot create file \"%1\". %2")
                            .arg(file.fileName(), file.errorString()));
}

void TImageEditorForm::clearPicture()
{
    setPicture(TPicture());
}

std::optional<TPicture> editImage(const TPicture& picture, TImageLoadMode mode, QWidget* parent)
{
    TImageEditorForm form(picture, mode, parent);
    if (!execDialog(form))
        return std::nullopt;
    // Copied into the result before the form is destroyed. A cleared picture is still a result,
    // unlike nullopt, which means no change.
    return form.picture();
}
