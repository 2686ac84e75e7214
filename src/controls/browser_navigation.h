#pragma once

// What a browser object does with a navigation its page has looked at.
enum class TBrowserNavigation {
    Proceed,       // an ordinary link: navigate
    Stop,          // stay where it is
    StopAndReturn, // a command ran (or was refused): reload the page's own file
};
