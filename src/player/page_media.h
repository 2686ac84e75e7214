#pragma once

class TAutoRunForm;

// Readies a page's clips, media players and slide shows as it shows:
// clips whose file is on the disc turn active, players and slide shows find
// their files under the base folder; a name that leads out of it is told to
// the visitor and not used. Nothing here starts a media system.
void preparePageMedia(TAutoRunForm& window);

// Once the page is on screen: its active clips play and its media players
// open their files.
void startPageMedia(TAutoRunForm& window);

// Everything of a page that plays stops before the page may go.
void stopPageMedia(TAutoRunForm& window);
