#pragma once

#include <QtGlobal>
#include <memory>

#include "prevodi/Jezik.h"

class QTranslator;

// Puts the running program in one language: installs into the application
// the one translator of that language, which carries the program's own
// texts and Qt's texts that the program shows. Serbian Latin script needs
// one too, for Qt's texts. Installing sends every widget a LanguageChange
// event at once, so the window can set its texts again; Serbian Latin's
// translator, which changes no text of the program's own, sends none until
// it has read its translation (Latinica).
//
// Needs a QCoreApplication for its whole life; removes its translator when
// destroyed. Only one Prevodilac should live at a time.
class Prevodilac {
public:
    explicit Prevodilac(prevodi::Jezik jezik = prevodi::Jezik::SrLatn);
    ~Prevodilac();
    Q_DISABLE_COPY_MOVE(Prevodilac)

    // Does nothing when the language is already in force.
    void Postavi(prevodi::Jezik jezik);
    [[nodiscard]] prevodi::Jezik jezik() const noexcept { return jezik_; }

private:
    prevodi::Jezik jezik_;
    std::unique_ptr<QTranslator> prevod;
};
