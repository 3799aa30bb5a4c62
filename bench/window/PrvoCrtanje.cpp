// Preloaded (LD_PRELOAD) into a window program that the start benchmark
// runs: ends the program as soon as its window has been painted once, so
// that a whole start (loading, making the window, showing it, the first
// paint and the way out) is timed from outside, the same way for the
// program and for the empty window it is measured against.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>

namespace {

class PrvoCrtanje : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* primalac, QEvent* dogadjaj) override {
        if (!naslikan && dogadjaj->type() == QEvent::Paint && primalac->isWidgetType()) {
            naslikan = true;
            // The rest of the window is painted in the same pass and then
            // flushed; the quit waits in the queue until that is done.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::quit(); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool naslikan = false;
};

// The application owns the filter. A window that is never painted ends
// the program after a minute, with a signal the benchmark takes for a failure.
void Postavi() {
    alarm(60);
    QCoreApplication::instance()->installEventFilter(new PrvoCrtanje(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Postavi)
