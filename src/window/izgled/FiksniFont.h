#pragma once

#include <QFont>

// The fixed-width font of the panels, the procedure's rows and the exercise's
// fields: "Lucida Console", 11 points, where it is installed, else the
// system's fixed-width font at 11 points, so that the register columns line
// up either way. A generic system font ("monospace") comes named by the
// installed family it stands for (ImenovaniFont).
[[nodiscard]] QFont FiksniFont();
