#pragma once

namespace kalvento {

// Roboto and the Material Icons font, embedded in the program; the Theme names them.
void loadEmbeddedFonts();

} // namespace kalvento
