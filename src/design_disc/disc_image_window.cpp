/*
 * Asks for an image file, then builds the image on a worker thread while a progress dialog follows
 * it. The thread reports through progressed and ended, which reach the window as queued calls on
 * the GUI thread; the only thing going the other way is the atomic stop flag. Window and thread
 * end independently: the thread deletes itself when finished, and the window holds it by a pointer
 * that then turns null.
 */
#include "disc_image_window.h"

#include "design_core/designer_document.h"
#include "design_surface/edit_form.h"
#include "discbuild/disc_image.h"
#include "services/dialog_service.h"
#include "services/message_service.h"

#include <QDir>
#include <QFileDialog>

#include <utility>

TDiscImageBuild::TDiscImageBuild(QString folder, QString imagePath, QString volumeLabel)
    : m_folder(std::move(folder))
    , m_imagePath(std::move(imagePath))
    , m_volumeLabel(std::move(volumeLabel))
{
    // The thread object lives in the thread that created it, so the deletion happens there, after
    // run() has returned.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TDiscImageBuild::run()
{
    // The callback's answer is whether to go on, so a stop takes effect at the next progress
    // report.
    const QString error =
        buildDiscImage(m_folder, m_imagePath, m_volumeLabel, [this](qint64 written, qint64 total) {
            Q_EMIT progressed(written, total);
            return !m_stop;
        });
    Q_EMIT ended(error);
}

TDiscImageWindow::TDiscImageWindow(const QString& folder, const QString& imagePath,
                                   const QString& volumeLabel, QWidget* parent)
    : QProgressDialog(QStringLiteral("Building %1").arg(QDir::toNativeSeparators(imagePath)),
                      QStringLiteral("Cancel"), 0, 1000, parent)
    , m_build(new TDiscImageBuild(folder, imagePath, volumeLabel))
{
    setWindowTitle(QStringLiteral("Build Disc Image"));
    // With these two left on, the dialog would reset and hide itself on reaching 1000, before the
    // build has told its outcome.
    setAutoClose(false);
    setAutoReset(false);
    // Shows the dialog at once instead of after the usual delay.
    setMinimumDuration(0);
    // Queued: the build emits on its own thread.
    connect(m_build, &TDiscImageBuild::progressed, this, &TDiscImageWindow::showProgress);
    connect(m_build, &TDiscImageBuild::ended, this, [this](const QString& error) {
        m_error = error;
        Q_EMIT buildEnded();
    });
    // The receiver belongs to the GUI thread, so stop() is called directly there and does not wait
    // for the busy worker.
    connect(this, &QProgressDialog::canceled, m_build, &TDiscImageBuild::stop);
    // Started last, so that no signal is emitted before it is connected.
    m_build->start();
}

TDiscImageWindow::~TDiscImageWindow()
{
    // The pointer is null once the build has finished and deleted itself. A running build is only
    // told to stop, not waited for.
    if (m_build)
        m_build->stop();
}

void TDiscImageWindow::showProgress(qint64 written, qint64 total)
{
    // Scaled to the bar's range of 0 to 1000: 350 of 700 bytes give 500. The test keeps a total of
    // 0 from being divided by.
    if (total > 0)
        setValue(int(written * 1000 / total));
}

namespace {

// The caption of the first main page that has an edit form; a matching page without one is passed
// over, and the title is empty when none is left.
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
    // The path is captured by value because this function returns long before the build ends.
    QObject::connect(window, &TDiscImageWindow::buildEnded, window, [window, imagePath] {
        // Copied before the window closes, as closing also schedules its deletion.
        const QString error = window->error();
        window->close();
        // The user who stopped the build needs no message about it.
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
