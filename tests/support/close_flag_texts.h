#pragma once

// Texts a page's stored close flag (Closeb) may hold, and whether the page
// closes after its start action: only the exact "True" closes it, for the
// player and the designer alike.
struct TCloseFlagText {
    const char* text;
    bool closes;
};

inline constexpr TCloseFlagText closeFlagTexts[] = {
    {"True", true},   {"true", false}, {"TRUE", false},  {"1", false},
    {"False", false}, {"", false},     {"Maybe", false},
};
