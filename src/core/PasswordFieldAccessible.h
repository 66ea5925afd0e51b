#pragma once

namespace kalvento {

// What assistive technology learns about a password field. Qt Quick 6.4 gets two things wrong there:
// the field's accessible name is blanked (a screen reader announces an unnamed "password text"), and
// its text interface hands the password out in the clear to every client of the accessibility bus.
// This gives password fields their name back (the kit field's `accessibleName`, else its hint) and shows
// their text as the dots on screen. Installed once, before the first window is built.
void installPasswordFieldAccessible();

} // namespace kalvento
