#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "prevodi/Jezik.h"

class QWidget;

namespace cuvanje {

// Asks for the name of the file to save the procedure in: the toolkit's save
// dialog over the window, offering the name predlog, one filter per format
// and izabraniFilter chosen; returns the name and sets izabraniFilter to the
// filter chosen, or returns an empty name when the user cancels. The files'
// sizes, types and dates are in jezik (ModelFajlova), as the translator in
// force gives the dialog's own texts, whatever the system's locale.
//
// At a zoom step other than 100 % Qt's own dialog opens at its 100 % size
// (its size for fontPri100, the application's font at 100 %) scaled by the
// step, within the screen's available area, and so do its side panel and
// its list's columns, so that every label is whole in the step's font; its
// questions (replace the file?) take the step's font from the application.
// What the dialog keeps for the next time is its 100 % layout. A dialog of
// the platform's own is left to the platform.
[[nodiscard]] QString IzaberiFajl(QWidget* prozor, prevodi::Jezik jezik, int procenat,
                                  const QFont& fontPri100, const QString& predlog,
                                  const QStringList& filteri, QString& izabraniFilter);

}  // namespace cuvanje
