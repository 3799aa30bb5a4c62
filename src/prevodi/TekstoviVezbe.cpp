#include "prevodi/TekstoviVezbe.h"

#include <QtGlobal>
#include <array>

namespace prevodi {

namespace {

constexpr std::array<const char*, 18> Vezbe{
    QT_TRANSLATE_NOOP("vezba", "Red %1: pogrešni %2"),
    QT_TRANSLATE_NOOP("vezba", "Red %1: pogrešni %2, pogrešan komentar"),
    QT_TRANSLATE_NOOP("vezba", "Red %1: pogrešan komentar"),
    QT_TRANSLATE_NOOP("vezba", "%1 (bitovi %2)"),
    QT_TRANSLATE_NOOP("vezba", "Nedostaju redovi %1 do %2."),
    QT_TRANSLATE_NOOP("vezba", "Višak redova: %1 do %2."),
    QT_TRANSLATE_NOOP("vezba", "Tačno: %1 od %2 redova."),
    QT_TRANSLATE_NOOP("vezba", "tekst nije u kodu UTF-8 (red %1)"),
    QT_TRANSLATE_NOOP("vezba", "kontrolni znak %1 u redu %2"),
    QT_TRANSLATE_NOOP("vezba", "nema nijednog reda"),
    QT_TRANSLATE_NOOP("vezba", "A nije vraćen na vrednost pre oduzimanja."),
    QT_TRANSLATE_NOOP("vezba", "Umesto A+M je računato A-M."),
    QT_TRANSLATE_NOOP("vezba", "Umesto A-M je računato A+M."),
    QT_TRANSLATE_NOOP("vezba", "Pomeranje je u pogrešnom smeru."),
    QT_TRANSLATE_NOOP("vezba", "Bit koji prelazi iz jednog registra u drugi nije prenet."),
    QT_TRANSLATE_NOOP("vezba", "U ovom redu P se još ne pomera; pomera se u sledećem redu."),
    QT_TRANSLATE_NOOP("vezba", "Upisan je prethodni red; ovaj korak menja registre."),
    QT_TRANSLATE_NOOP("vezba", "Ovo je red posle ovog; preskočen je jedan korak."),
};

}  // namespace

std::span<const char* const> TekstoviVezbe() { return Vezbe; }

}  // namespace prevodi
