#include "window/dijalozi/DijalogCuvanja.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QList>
#include <QObject>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <QWidget>
#include <memory>

#include "window/dijalozi/ModelFajlova.h"
#include "window/izgled/Raspored.h"

namespace cuvanje {

namespace {

// Scales the side panel's and the columns' widths from their 100 % values
// when the dialog is shown (it lays out its side panel only then), and puts
// them back when it is closed, so that the widths it keeps stay those of 100 %.
class SirineDijaloga : public QObject {
public:
    SirineDijaloga(QFileDialog& dijalog, int procenat)
        : QObject(&dijalog),
          procenat(procenat),
          podela(dijalog.findChild<QSplitter*>(QStringLiteral("splitter"))),
          lista(dijalog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // Being a child of the dialog, the filter lives exactly as long as the dialog it watches
        // and needs no removal.
        dijalog.installEventFilter(this);
    }

    void Vrati() const {
        if (skalirano) {
            // Integer division drops the fraction: at 150 % a width of 300 returns to 200, and so
            // does 301. Without a show nothing was scaled, so nothing is undone.
            Primeni([this](int sirina) { return sirina * 100 / procenat; });
        }
    }

protected:
    bool eventFilter(QObject* objekat, QEvent* dogadjaj) override {
        // The flag limits scaling to the first show; a second one would enlarge widths that are
        // already enlarged.
        if (dogadjaj->type() == QEvent::Show && !skalirano) {
            skalirano = true;
            Primeni([this](int sirina) { return Raspored::Skaliraj(sirina, procenat); });
        }
        return QObject::eventFilter(objekat, dogadjaj);
    }

private:
    template <typename Mera>
    void Primeni(Mera mera) const {
        if (podela != nullptr && podela->count() == 2) {
            const QList<int> sirine = podela->sizes();
            const int panel = mera(sirine.at(0));
            // The second pane gives up what the first gains, so the total stays: 120 and 480
            // become 180 and 420 when mera returns 180.
            podela->setSizes({panel, sirine.at(0) + sirine.at(1) - panel});
        }
        if (lista != nullptr) {
            QHeaderView* zaglavlje = lista->header();
            for (int i = 0; i < zaglavlje->count(); ++i) {
                zaglavlje->resizeSection(i, mera(zaglavlje->sectionSize(i)));
            }
        }
    }

    int procenat;
    // This and lista are found by the object names inside Qt's own dialog and are null when it has
    // no such child; Primeni then skips them.
    QSplitter* podela;
    QTreeView* lista;
    bool skalirano = false;
};

}  // namespace

QString IzaberiFajl(QWidget* prozor, prevodi::Jezik jezik, int procenat, const QFont& fontPri100,
                    const QString& predlog, const QStringList& filteri, QString& izabraniFilter) {
    const QString naslov = QCoreApplication::translate("cuvanje", "Sačuvaj postupak");
    const QString spisak = filteri.join(QStringLiteral(";;"));
    std::unique_ptr<QFileDialog> dijalog;
    if (procenat == Raspored::Koraci.front()) {
        dijalog = std::make_unique<QFileDialog>(prozor, naslov, predlog, spisak);
    } else {
        // The dialog takes its size from the application's font when it is
        // made; the font of the step reaches it before it is shown.
        const QFont uvecan = QApplication::font();
        QApplication::setFont(fontPri100);
        dijalog = std::make_unique<QFileDialog>(prozor, naslov, predlog, spisak);
        QApplication::setFont(uvecan);
        QSize velicina = Raspored::Skaliraj(dijalog->size(), procenat);
        if (const QScreen* ekran = prozor->screen()) {
            const QSize okvir = prozor->frameGeometry().size() - prozor->size();
            velicina = velicina.boundedTo(ekran->availableGeometry().size() - okvir);
        }
        dijalog->resize(velicina);
    }
    // The list's sizes, types and dates in the window's language, its
    // columns as wide as their widest text at 100 % (scaled with the rest).
    auto* fajlovi = new ModelFajlova(jezik, dijalog.get());
    dijalog->setProxyModel(fajlovi);
    if (auto* lista = dijalog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        fajlovi->ProsiriKolone(*lista);
    }
    dijalog->setAcceptMode(QFileDialog::AcceptSave);
    dijalog->setFileMode(QFileDialog::AnyFile);
    if (!izabraniFilter.isEmpty()) {
        dijalog->selectNameFilter(izabraniFilter);
    }
    const SirineDijaloga* sirine =
        procenat == Raspored::Koraci.front() ? nullptr : new SirineDijaloga(*dijalog, procenat);
    const bool prihvaceno = dijalog->exec() == QDialog::Accepted;
    if (sirine != nullptr) {
        sirine->Vrati();
    }
    if (!prihvaceno || dijalog->selectedFiles().isEmpty()) {
        return {};
    }
    izabraniFilter = dijalog->selectedNameFilter();
    return dijalog->selectedFiles().constFirst();
}

}  // namespace cuvanje
