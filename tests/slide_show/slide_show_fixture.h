#pragma once

#include "controls/my_slide_show.h"
#include "controls/slide_show_bar.h"
#include "picture_folder.h"
#include "support/recording_message_service.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

// A slide show whose transitions end on their first frame, recording every
// picture it shows with the counter and name panels at that moment.
class SlideShowTest : public ::testing::Test {
protected:
    struct Shown {
        int index;
        QString counter;
        QString name;
    };

    SlideShowTest()
    {
        m_show.ShowMode = QStringLiteral("Fixed");
        m_show.Style = 7;
        m_show.Step = 100;
        m_show.Delay = 1;
        m_show.Interval = 20;
        m_show.Loaded();
        QObject::connect(&m_show, &TMySlideShow::pictureShown, [this](int index) {
            m_shown.push_back(
                {index, m_show.bar()->counterPanel()->text(), m_show.bar()->namePanel()->text()});
        });
    }

    // The enabled buttons among play, first, previous, next and last.
    QString enabledButtons() const
    {
        const TSlideShowBar& bar = *m_show.bar();
        const std::pair<const char*, QToolButton*> buttons[] = {{"play", bar.playButton()},
                                                                {"first", bar.firstButton()},
                                                                {"previous", bar.previousButton()},
                                                                {"next", bar.nextButton()},
                                                                {"last", bar.lastButton()}};
        QStringList names;
        for (const auto& [name, button] : buttons)
            if (button->isEnabled())
                names << QString::fromLatin1(name);
        return names.join(u' ');
    }

    TRecordingMessageService m_messages;
    TMySlideShow m_show;
    std::vector<Shown> m_shown;
};
