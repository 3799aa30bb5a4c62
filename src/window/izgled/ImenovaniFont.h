#pragma once

#include <QFont>

// The font with a generic family ("Sans Serif", "monospace") named by the
// installed family fontconfig stands for it: the face Qt would load for
// it, found without having fontconfig score every installed font, which Qt
// does whenever it loads a generic family and which costs more than
// loading the face. Named only where the system's language is English or
// Serbian; any other font, or one fontconfig cannot name, comes back as it is.
[[nodiscard]] QFont ImenovaniFont(QFont font);
