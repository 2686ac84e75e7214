#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <QThread>

#include <atomic>

class TDesignerDocument;

// Builds one disc image on a thread of its own and tells how it goes.
// Deletes itself once it has ended, so that nobody waits for it.
class TDiscImageBuild : public QThread {
    Q_OBJECT
public:
    TDiscImageBuild(QString folder, QString imagePath, QString volumeLabel);

    // Asks the build to stop; it then ends without leaving an image.
    void stop() { m_stop = true; }

Q_SIGNALS:
    void progressed(qint64 written, qint64 total);
    void ended(const QString& error);

protected:
    void run() override;

private:
    QString m_folder;
    QString m_imagePath;
    QString m_volumeLabel;
    std::atomic_bool m_stop = false;
};

// Shows a disc image build with a progress bar and Cancel. When the build
// ends the window keeps its outcome and says so; closing it early stops the
// build, which then leaves no image.
class TDiscImageWindow : public QProgressDialog {
    Q_OBJECT
public:
    TDiscImageWindow(const QString& folder, const QString& imagePath, const QString& volumeLabel,
                     QWidget* parent = nullptr);
    ~TDiscImageWindow() override;

    // Empty while building and after a build that wrote the image.
    QString error() const { return m_error; }
    bool isBuilding() const { return !m_build.isNull(); }

Q_SIGNALS:
    void buildEnded();

private:
    void showProgress(qint64 written, qint64 total);

    QPointer<TDiscImageBuild> m_build;
    QString m_error;
};

// Asks for the image file and builds it with a TDiscImageWindow from the
// document's base folder as last saved, labelled with the main page's caption.
void buildDiscImageOf(const TDesignerDocument& document, QWidget* parent);
