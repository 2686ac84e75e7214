#pragma once

#include <QProgressDialog>

#include <atomic>
#include <memory>

class QThread;

// Builds a disc image of a base folder off the GUI thread and shows how far
// it is, with Cancel. When the build ends the window says how it went and
// closes; closing it early stops the build, which then leaves no image.
class TDiscImageWindow : public QProgressDialog {
    Q_OBJECT
public:
    TDiscImageWindow(const QString& folder, const QString& imagePath, const QString& volumeLabel,
                     QWidget* parent = nullptr);
    ~TDiscImageWindow() override;

    // Empty while building and after a build that wrote the image.
    QString error() const { return m_error; }
    bool isBuilding() const;

Q_SIGNALS:
    void buildEnded();

private:
    void showProgress(qint64 written, qint64 total);

    // Shared with the building thread, which may outlive the window.
    struct TShared {
        std::atomic_bool stop = false;
    };
    std::shared_ptr<TShared> m_shared;
    QThread* m_thread = nullptr;
    QString m_error;
};

class TDesignerDocument;

// Asks for the image file and builds it with a TDiscImageWindow from the
// document's base folder as last saved, labelled with the main page's caption.
void buildDiscImageOf(const TDesignerDocument& document, QWidget* parent);
