#pragma once

namespace komandna_linija {

// What the command line asks of the window when it is started without
// operands. Qt's own window options (-platform, -style, ...) are not here:
// they go to the QApplication unchanged. An option of the window is added
// in Argumenti.cpp (DodajOpcije, ProcitajOpcijeProzora) and read in main.
struct OpcijeProzora {
    // The zoom step to start at (--uvecanje), one of KoraciUvecanja; the
    // window takes the largest step up to it that fits the screen.
    int uvecanje = 100;
};

}  // namespace komandna_linija
