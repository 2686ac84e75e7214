/*
 * Builds a small site in a temporary disc folder and drives the browser as a person would, with
 * key presses and mouse clicks. A test sets a navigation check if it needs one, opens its own page
 * with openByStyle, then follows links and compares the address, the text and the recorded
 * questions. The questions gather in m_asked over the whole test, across all the pages it opens.
 * Refusals arrive in m_messages, and toldTexts reads back their texts.
 */
#include "browser_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

BrowserTest::BrowserTest()
{
    writeFile(QStringLiteral("index.html"),
              "<html><body><h1>Disc start</h1>"
              "<p><a href=\"ORDER_SHOWMESSAGE=Hello\">Say hello</a></p>"
              "<p><a href=\"ORDER_OPENFILE=docs/a.txt\">Open the text</a></p>"
              "<p><a href=\"second.html\">Second page</a></p>"
              "<p><a href=\"ORDER_NONE\">Nothing</a></p>"
              "</body></html>");
    writeFile(QStringLiteral("second.html"),
              "<html><body><p>The second page.</p>"
              "<p><a href=\"ORDER_SHOWMESSAGE=Back\">Back with a message</a></p>"
              "<p><a href=\"index.html\">Start</a></p>"
              "</body></html>");
    writeFile(QStringLiteral("docs/a.txt"), "Text of a <b>not bold</b>");
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // QImage::save makes no folders, so this has to follow the writeFile of docs/a.txt, which
    // creates docs.
    picture.save(m_disc.filePath(QStringLiteral("docs/picture.png")));
    m_browser.resize(400, 300);
    m_browser.show();
}

void BrowserTest::writeFile(const QString& relative, const QByteArray& bytes) const
{
    const QString path = m_disc.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed ASSERT leaves only this method; the test that called it runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QUrl BrowserTest::local(const QString& relative) const
{
    return QUrl::fromLocalFile(m_disc.filePath(relative));
}

QString BrowserTest::backslashed(const QString& below) const
{
    return QString(m_disc.path()).replace(u'/', u'\\') + u'\\' + below;
}

QStringList BrowserTest::toldTexts() const
{
    QStringList texts;
    for (const auto& shown : m_messages.shown)
        texts.append(shown.text);
    return texts;
}

void BrowserTest::openByStyle(const QString& style, const QString& files)
{
    m_browser.Style = style;
    m_browser.Files = files;
    m_browser.navigateByStyle(m_disc.path());
}

void BrowserTest::answerWith(TVerdict verdict)
{
    m_browser.setNavigationCheck([this, verdict](const QString& target, bool fromLocalPage) {
        // Noted before the verdict is given, so a link that is stopped is recorded too.
        m_asked.push_back({target, fromLocalPage});
        return verdict(target);
    });
}

void BrowserTest::answerCommandsWith(TBrowserNavigation onCommand)
{
    answerWith([onCommand](const QString& target) {
        // Without a backslash lastIndexOf gives -1 and the whole target is taken, as for a web
        // address. From docs\ORDER_OPENFILE=more/b.txt this keeps ORDER_OPENFILE=more/b.txt.
        const QString lastPart = target.mid(target.lastIndexOf(u'\\') + 1);
        return lastPart.contains(u"ORDER") ? onCommand : TBrowserNavigation::Proceed;
    });
}

void BrowserTest::followLink(int number)
{
    // Tab moves on from the link in focus, so `number` counts from the top only on a freshly
    // opened page.
    for (int i = 0; i < number; ++i)
        QTest::keyClick(&view(), Qt::Key_Tab);
    QTest::keyClick(&view(), Qt::Key_Return);
}

void BrowserTest::clickOnText(const QString& text)
{
    QTextCursor cursor = view().document()->find(text);
    ASSERT_FALSE(cursor.isNull()) << text.toStdString();
    // Integer division: "Second page" has 11 characters, so the click falls 5 after its start.
    cursor.setPosition(cursor.selectionStart() + int(text.size() / 2));
    const QPoint middle = view().cursorRect(cursor).center();
    QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::NoModifier, middle);
}

bool BrowserTest::waitForText(const QString& text) const
{
    return QTest::qWaitFor([&] { return shownText().contains(text); });
}

QTextBrowser& BrowserTest::view() const
{
    return *qobject_cast<QTextBrowser*>(m_browser.view().widget());
}
