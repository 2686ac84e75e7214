#include "disc_image_window.h"

#include "designer_document.h"
#include "discbuild/disc_image.h"
#include "edit_form.h"
#include "services/dialog_service.h"
#include "services/message_service.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QThread>

TDiscImageWindow::TDiscImageWindow(const QString& folder, const QString& imagePath,
                                   const QString& volumeLabel, QWidget* parent)
    : QProgressDialog(QStringLiteral("Building %1").arg(QDir::toNativeSeparators(imagePath)),
                      QStringLiteral("Cancel"), 0, 1000, parent)
    , m_shared(std::make_shared<TShared>())
{
    setWindowTitle(QStringLiteral("Build Disc Image"));
    setAutoClose(false);
    setAutoReset(false);
    setMinimumDuration(0);
    const std::shared_ptr<TShared> shared = m_shared;
    QPointer<TDiscImageWindow> window(this);
    m_thread = QThread::create([=] {
        const QString error =
            buildDiscImage(folder, imagePath, volumeLabel, [=](qint64 written, qint64 total) {
                QMetaObject::invokeMethod(
                    window, [=] {
                        if (window)
                            window->showProgress(written, total);
                    },
                    Qt::QueuedConnection);
                return !shared->stop;
            });
        QMetaObject::invokeMethod(
            window, [=] {
                if (!window)
                    return;
                window->m_error = error;
                Q_EMIT window->buildEnded();
            },
            Qt::QueuedConnection);
    });
    // The thread ends on its own after a stop; nothing waits for it.
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    connect(this, &QProgressDialog::canceled, this, [shared] { shared->stop = true; });
    m_thread->start();
}

TDiscImageWindow::~TDiscImageWindow()
{
    m_shared->stop = true;
}

bool TDiscImageWindow::isBuilding() const
{
    return m_thread && !m_thread->isFinished();
}

void TDiscImageWindow::showProgress(qint64 written, qint64 total)
{
    // The bar counts thousandths, as byte counts may not fit its int range: 3000000000 of
    // 4000000000 gives 750. A total of 0 is skipped to avoid the division.
    if (total > 0)
        setValue(int(written * 1000 / total));
}

namespace {

QString titleOf(const TDesignerDocument& document)
{
    for (int i = 0; i < document.pages().count(); ++i) {
        const A_CForm& page = document.pages().at(i);
        if (page.TabName.compare(QLatin1String("MainPage"), Qt::CaseInsensitive) == 0)
            if (const TEditForm* form = editFormOf(page))
                return form->frame().Caption;
    }
    return {};
}

} // namespace

void buildDiscImageOf(const TDesignerDocument& document, QWidget* parent)
{
    const QString baseFolder = document.baseFolder();
    const QString title = titleOf(document);
    // Beside the base folder: an image inside it would take itself in.
    QFileDialog chooser(parent, QStringLiteral("Build Disc Image"),
                        QDir(baseFolder).absoluteFilePath(QStringLiteral("../disc.iso")),
                        QStringLiteral("Disc images (*.iso)"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setDefaultSuffix(QStringLiteral("iso"));
    if (!execDialog(chooser) || chooser.selectedFiles().isEmpty())
        return;
    const QString imagePath = chooser.selectedFiles().constFirst();
    auto* window = new TDiscImageWindow(baseFolder, imagePath, volumeLabelOf(title), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &TDiscImageWindow::buildEnded, window, [window, imagePath] {
        // The text is copied before close(), which schedules the window's deletion; a stopped
        // build then ends without a message.
        const QString error = window->error();
        window->close();
        if (error == imageBuildStoppedText())
            return;
        messageService().show(error.isEmpty()
                                  ? QStringLiteral("The disc image %1 was written.")
                                        .arg(QDir::toNativeSeparators(imagePath))
                                  : error,
                              QStringLiteral("Build Disc Image"),
                              error.isEmpty() ? TMessageIcon::Information : TMessageIcon::Warning,
                              TMessageButtons::Ok);
    });
    window->show();
}
