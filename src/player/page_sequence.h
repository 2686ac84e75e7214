#pragma once

class TAutoRunForm;
class TPlayerSession;
struct A_CForm;

// The pages that come before the main page, once per run: splash, screen
// background, agreement, security, each with its start chain, then the main
// page's own start chain.
void runStartupSequence(TPlayerSession& session);

// The pages a page whose start action is "Show SubPage" names in Files,
// each shown modally after its own chain. A chain that comes back to a page
// already in it stops there, and one is followed at most MaxStartChain pages
// deep: each page deeper holds a frame of the stack while the pages show.
inline constexpr int MaxStartChain = 64;
void showStartChain(TPlayerSession& session, const A_CForm& page);

// The main page asked to close with no page to hand over to. True when the
// player ends.
bool runExitProcedure(TPlayerSession& session);

// Hands control back to the main page after another page closed.
void returnToMainPage(TPlayerSession& session);

// Shows a page beside the others; a page still on screen comes back.
void showModeless(TAutoRunForm& window);

// Centres the window on the desktop, frame included.
void centreOnDesktop(TAutoRunForm& window);
