#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

// The file an editor of text contents opens or saves, through the dialog
// seam so that tests can answer it; empty when the author cancels. An empty
// `startFolder` leaves the dialog where it starts by itself.
QString pickContentFile(QWidget* parent, QFileDialog::AcceptMode mode, const QStringList& filters,
                        const QString& startFolder = {});
