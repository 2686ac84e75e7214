/*
 * Plays one sound file at a time through a media device that outlives stopAndClose() and is
 * reused.
 */
#include "hidden_sound_player.h"

void THiddenSoundPlayer::playFile(const QString& filePath)
{
    if (!m_device)
        m_device = createMediaDevice();
    m_device->setFileName(filePath);
    if (m_device->open())
        m_device->play();
}

void THiddenSoundPlayer::stopAndClose()
{
    if (!m_device)
        return;
    m_device->stop();
    m_device->close();
}
