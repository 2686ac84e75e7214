#pragma once

class TAutoRunForm;

// Points every browser of the page at its page or address. Browsers that
// show the disc's own pages have their links looked at first, so that
// command links run player actions.
void navigatePageBrowsers(TAutoRunForm& window);
