#pragma once

#include "controls/browser_view.h"
#include "controls/my_html.h"
#include "support/recording_message_service.h"

#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

// Collects the addresses handed on to other programs.
class AddressSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& address) { opened.push_back(address); }
};

// A disc folder with a start page of command links, a second page, a text in
// a sub folder and a picture, shown by a player browser that records what its
// navigation check is asked.
class BrowserTest : public ::testing::Test {
protected:
    struct Asked {
        QString target;
        bool fromLocalPage;
        friend bool operator==(const Asked&, const Asked&) = default;
        friend void PrintTo(const Asked& a, std::ostream* out)
        {
            *out << a.target.toStdString() << (a.fromLocalPage ? " (local)" : " (not local)");
        }
    };
    using TVerdict = std::function<TBrowserNavigation(const QString& target)>;

    BrowserTest();

    void writeFile(const QString& relative, const QByteArray& bytes) const;
    QUrl local(const QString& relative) const;
    // The disc folder with backslashes, then `below` as it stands.
    QString backslashed(const QString& below) const;

    void openByStyle(const QString& style, const QString& files);
    // Sets a check that records every question and answers with `verdict`.
    void answerWith(TVerdict verdict);
    // Commands as the player treats them: `onCommand` for a target whose last
    // part holds "ORDER", Proceed for any other.
    void answerCommandsWith(TBrowserNavigation onCommand);

    // As a person would: Tab to the link `number` (from 1) of the page, then Return.
    void followLink(int number);
    // A mouse click on the middle of the first occurrence of `text`.
    void clickOnText(const QString& text);
    // Waits until the page shows `text`, as a page from the network takes a while.
    [[nodiscard]] bool waitForText(const QString& text) const;

    QTextBrowser& view() const;
    QString shownText() const { return view().toPlainText(); }
    QUrl shownAddress() const { return m_browser.view().address(); }
    QStringList toldTexts() const;

    QTemporaryDir m_disc;
    TRecordingMessageService m_messages; // refusals are told here
    TMyHtmlG m_browser;
    std::vector<Asked> m_asked;
};
