#pragma once

class TAutoRunForm;

// Readies a page's clips, media players and slide shows while it shows:
// clips whose file is on the disc play, players and slide shows find their
// files under the base folder.
void preparePageMedia(TAutoRunForm& window);

// Everything of a page that plays stops before the page may go.
void stopPageMedia(TAutoRunForm& window);
