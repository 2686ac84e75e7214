#pragma once

#include "player/auto_run_form.h"
#include "player/player_session.h"
#include "storage/page_kind.h"
#include "storage/page_list.h"
#include "support/recording_media_device.h"
#include "support/recording_message_service.h"
#include "support/recording_shell_service.h"
#include "support/recording_sound_service.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// A run of the player over pages built in the test, with every outside
// effect recorded. Pages with a kind's TabName get that kind's default
// PageName unless named.
class TPlayerRig {
public:
    explicit TPlayerRig(bool previewMode = false)
        : session(pages, nullptr, baseFolder.path(), previewMode)
    {
        QObject::connect(&m_driver, &QTimer::timeout, [this] { drive(); });
        m_driver.start(5);
    }

    ~TPlayerRig() { m_driver.stop(); }

    TAutoRunForm& addPage(const QString& tabName, const QString& pageName = {},
                          QSize clientSize = {300, 200})
    {
        const QString name = pageName.isEmpty() ? defaultPageName(tabName) : pageName;
        // Plain settings (no fades, stay time or click-to-continue), so each
        // test turns on only what it is about.
        A_CForm plain = newReaderPage();
        plain.PageName = name;
        plain.TabName = tabName;
        normaliseStartAction(plain);
        A_CForm& record = pages.append(plain);
        auto window = std::make_unique<TAutoRunForm>();
        window->applyPage(record, {name, clientSize.width(), clientSize.height(), record.BackColor,
                                   false, clBlack});
        record.Window = window.get();
        window->attachTo(session);
        if (pageKindOf(tabName) == TPageKind::Main) {
            window->setObjectName(QStringLiteral("AutoRunForm"));
            session.setMainPage(window.get());
        } else {
            window->setObjectName(tabName);
        }
        windows.push_back(std::move(window));
        return *windows.back();
    }

    // The page's settings as the window holds them, to change before it shows.
    static A_CForm& settingsOf(TAutoRunForm& window) { return window.page; }

    // Shows a page after the page list has taken the settings changed on the
    // windows, as a project read from a file has them, and waits until the
    // page is on screen with its media and start action run.
    void show(TAutoRunForm& window)
    {
        for (int i = 0; i < pages.count(); ++i)
            if (auto* form = qobject_cast<TAutoRunForm*>(pages.at(i).Window.data()))
                pages.at(i) = form->page;
        window.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.awaitsFirstFrame(); }))
            << "the page never drew its first frame";
        drive(); // whatever is on screen now counts as shown
    }

    // Runs `step` once, the first time the page of that TabName is on screen
    // (inside whatever modal loop shows it). Steps also record the order.
    void whenShown(const QString& tabName, std::function<void(TAutoRunForm&)> step)
    {
        m_steps[tabName] = std::move(step);
    }

    QString baseFile(const QString& relativeName, const QByteArray& content = "x") const
    {
        QFile file(baseFolder.path() + u'/' + relativeName);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir baseFolder;
    TRecordingMessageService messages;
    TRecordingShellService shell;
    TRecordingSoundService sounds;
    TRecordingMediaDevices devices;
    TPageList pages;
    TPlayerSession session;
    std::vector<std::unique_ptr<TAutoRunForm>> windows;
    QStringList shownOrder; // TabNames as they first came on screen, the shown page's too

private:
    void drive()
    {
        for (auto& window : windows) {
            const QString tab = window->page.TabName;
            if (!window->isVisible() || shownOrder.contains(tab))
                continue;
            shownOrder.append(tab);
            if (auto step = m_steps.find(tab); step != m_steps.end())
                step->second(*window);
        }
    }

    QTimer m_driver;
    std::map<QString, std::function<void(TAutoRunForm&)>> m_steps;
};
