/*
 * Judges idleness by an event filter on the application object, which sees each event before its
 * receiver does and counts it; the count restarts with every pass.
 */
#include "Mirovanje.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>

namespace {

// Counts every event the application delivers while it is installed.
class Brojac : public QObject {
public:
    int dogadjaja = 0;

    bool eventFilter(QObject* /*primalac*/, QEvent* /*dogadjaj*/) override {
        ++dogadjaja;
        // False passes the event on; true would swallow it, and nothing would be painted.
        return false;
    }
};

}  // namespace

void DoMirovanja() {
    Brojac brojac;
    QCoreApplication::instance()->installEventFilter(&brojac);
    do {
        brojac.dogadjaja = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } while (brojac.dogadjaja > 0);
    QCoreApplication::instance()->removeEventFilter(&brojac);
}
