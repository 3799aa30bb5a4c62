#pragma once

namespace komandna_linija {

// What the command line asks of the window when it is started without
// operands. Qt's own window options (-platform, -style, ...) are not here:
// they go to the QApplication unchanged. An option of the window is added
// in Argumenti.cpp (DodajOpcije, ProcitajOpcijeProzora) and read in main.
struct OpcijeProzora {};

}  // namespace komandna_linija
