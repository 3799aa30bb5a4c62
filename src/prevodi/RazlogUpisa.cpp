/*
 * Words a failed write by its kind: a target that is no regular file is named, other failures go
 * by their error number alone.
 */
#include "prevodi/RazlogUpisa.h"

#include <QCoreApplication>

#include "prevodi/RazlogSistema.h"
#include "upis/VidljivoIme.h"

namespace prevodi {

QString RazlogUpisa(const upis::Neuspeh& neuspeh) {
    if (neuspeh.vrsta == upis::Neuspeh::Vrsta::NijeObican) {
        return QCoreApplication::translate("sistem", "\"%1\" nije običan fajl i ne zamenjuje se")
            .arg(QString::fromStdString(upis::VidljivoIme(neuspeh.ime)));
    }
    return RazlogSistema(neuspeh.broj);
}

}  // namespace prevodi
